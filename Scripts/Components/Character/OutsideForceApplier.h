#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
}
class EntityHealth;

// A steady push on a character, moved through its CharacterController every frame: gravity by
// default, which presses it onto the ground, or an outside force that scene events may set. A
// new force is eased into over about half a second. The push is a displacement per frame, not
// per second. After the character's death (its EntityHealth's OnDie) only gravity pushes, and
// outside forces are refused from then on.
class OutsideForceApplier : public engine::Component {
 public:
  static constexpr float kEasePerSecond = 2.0f;

  void Fields(engine::FieldVisitor& v) override;

  // Ignored after death.
  void SetOutsideForce(glm::vec3 force);
  void SetGravity(glm::vec3 gravity);
  // Back to gravity; ignored after death.
  void SetOutsideForceDefault();
  void AfterDie();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  glm::vec3 _gravity{0.0f, -0.3f, 0.0f};
  glm::vec3 _outsideForce{0.0f};
  bool _disabled = false;
  glm::vec3 _newOutsideForce{0.0f};
  engine::Ref<engine::CharacterController> _controller;
  engine::Ref<EntityHealth> _playerHealth;
  engine::Event<>::HandlerId _onDie = 0;
};
