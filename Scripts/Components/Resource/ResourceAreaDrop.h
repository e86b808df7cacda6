#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ResourceArea;

// What a tree or a rock gives: its row of the collectable resource table names the hits it
// takes, how long it stays cleared and what it drops. On the last hit the drop's models spring
// from the object and fly to whoever struck it, and the ledger is paid when they arrive.
class ResourceAreaDrop : public engine::Component {
 public:
  // At most this many models show a drop, however large it is.
  static constexpr int kMaxModels = 5;
  // How far from the object's foot the models appear.
  static constexpr float kSpread = 0.6f;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Drop();

  engine::Ref<ResourceArea> _area;
  int32_t CollectableResourceId = 0;
  int _clearedSubscription = 0;
};
