#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// Places the camera rig (the camera's parent) where the player's controller asks: exactly for a
// forced move or rotation, otherwise easing toward the destination along the chosen axes.
class CameraManagerAnimation : public engine::Component,
                               public virtual ICameraMoveTo,
                               public virtual ICameraRotation,
                               public virtual ICameraSetAnimatorState,
                               public virtual IGlobalDestroy,
                               public virtual IGamePause {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void I_CameraMoveTo(Payload* data) override;
  void I_CameraRotation(Payload* data) override;
  void I_CameraSetAnimatorState(Payload* data) override;
  void I_GlobalDestroy(Payload* data) override;
  void I_GamePause(Payload* data) override;

  engine::Ref<engine::SceneObject> CameraParent;
  glm::vec3 OffsetFromDestination{0.0f};
  float Speed = 1.0f;
  bool MoveAlongX = true;
  bool MoveAlongY = true;
  bool MoveAlongZ = true;
  bool AnimationStateChanged = true;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  glm::vec3 _destination{0.0f};
  glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Animator> _animator;
  std::string _animatorStateName = "State";
};
