#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class ResourceArea;

// How a tree or a rock looks while it is out of play: its standing look gives way to its cleared
// one (a stump, rubble) from its last hit to its return.
class ResourceAreaLook : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Show(bool cleared);

  engine::Ref<ResourceArea> _area;
  engine::Ref<engine::SceneObject> _standingLook;
  engine::Ref<engine::SceneObject> _clearedLook;
  int _clearedSubscription = 0;
  int _restoredSubscription = 0;
};
