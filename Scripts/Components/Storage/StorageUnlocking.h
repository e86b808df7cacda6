#pragma once

#include "Scripts/Components/Storage/StorageRepresenter.h"

// The bin of an object being unlocked: every item goes into the first cell, and the list last
// shown is kept for whoever pays the object.
class StorageUnlocking : public StorageRepresenter {
 public:
  void UpdateView(const ItemList& list) override;

  const ItemList& LastList() const { return _lastList; }

 private:
  ItemList _lastList;
};
