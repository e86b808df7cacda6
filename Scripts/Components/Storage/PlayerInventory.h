#pragma once

#include "Scripts/Components/Storage/StorageBase.h"

// The stack the player carries. It is saved like any storage, under its own hash when the
// scene gives none: the piles it was filled from have given those items up for good, so a
// quit while carrying must not lose them. It also gives the progress record its first capacity.
class PlayerInventory : public StorageBase {
 public:
  static constexpr const char* kDefaultHash = "PlayerInventory";

  // The progress record's PlayerInventorySize.
  int32_t MaxSize() const override;

 protected:
  void OnCreate() override;
  void OnStart() override;
};
