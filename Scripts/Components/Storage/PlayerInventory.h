#pragma once

#include "Scripts/Components/Storage/StorageBase.h"

// The stack the player carries. It is never saved: it loads and registers nothing, and only
// gives the progress record its first capacity.
class PlayerInventory : public StorageBase {
 public:
  // The progress record's PlayerInventorySize.
  int32_t MaxSize() const override;

 protected:
  void OnStart() override;
};
