#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the colliders on its object and below it as moving. Trigger pairs need a moving side, a
// rigidbody's collider or a character controller, so scenery that stands still never pays for
// its triggers touching the ground or each other. Kinematic only: there are no forces, no gravity
// and no collision response, whatever isKinematic says; the object moves when code moves it.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;

  void Fields(FieldVisitor& v) override;

  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool isKinematic) { isKinematic_ = isKinematic; }
  // Whether the colliders it carries count as moving: from its OnEnable to its OnDisable.
  bool Moves() const { return moves_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshColliders();

  bool isKinematic_ = true;
  bool moves_ = false;
};

}  // namespace engine
