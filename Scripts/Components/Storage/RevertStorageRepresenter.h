#pragma once

#include "Scripts/Components/Storage/StorageRepresenter.h"

// Item i in cell i like the base, placed from the newest item to the oldest.
class RevertStorageRepresenter : public StorageRepresenter {
 public:
  void UpdateView(const ItemList& list) override;
};
