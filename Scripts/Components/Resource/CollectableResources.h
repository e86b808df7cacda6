#pragma once

#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A handful of picked-up models drawn to whoever collected them. Each model flies to one unit
// above its collector and disappears on reaching it; when the last has gone the pick-up removes
// itself and pays its resource into the ledger, main counts first, then the transaction's.
class CollectableResources : public engine::Component {
 public:
  static constexpr float kSpeed = 15.0f;
  static constexpr float kReachDistance = 0.25f;
  static constexpr float kAboveTarget = 1.0f;

  void Fields(engine::FieldVisitor& v) override;

  // Starts drawing the models to transform's object. A collector destroyed on the way leaves
  // them flying to where it last stood: the pick-up was taken, so it still pays.
  void Init(engine::Transform& transform, const PlayerResourceType& resource);

  std::vector<engine::Ref<engine::SceneObject>> Resources;

 private:
  engine::Routine Collect();
  // Moves every model one frame closer and drops those that arrived (or were destroyed).
  void MoveResources(glm::vec3 point, float step);
  void Finish();

  engine::Ref<engine::SceneObject> _transformToCollect;
  PlayerResourceType _resource;
};
