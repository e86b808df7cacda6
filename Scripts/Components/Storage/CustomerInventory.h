#pragma once

#include "Scripts/Components/Storage/StorageBase.h"

// What a customer holds: two items.
class CustomerInventory : public StorageBase {
 public:
  static constexpr int32_t kHands = 2;

  int32_t MaxSize() const override { return kHands; }
};
