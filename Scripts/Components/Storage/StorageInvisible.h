#pragma once

#include "Scripts/Components/Storage/StorageRepresenter.h"

// Gathers every item in the first cell, where the storage's owner keeps them out of sight.
class StorageInvisible : public StorageRepresenter {
 public:
  void UpdateView(const ItemList& list) override;
};
