#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Puts up its block once the player has stepped on the bridge, so the way back stays closed.
class WoodBridgeBlocker : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::SceneObject> _blockObject;
};
