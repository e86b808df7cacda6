#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Components/Player/IOnMove.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
}

// Walks the player character from the joystick direction, turned by the camera's fixed yaw,
// keeps its position in the progress record (placing it there when created and again once the
// level has loaded) and reports the speed fraction to OnMove.
class JoystickMove : public engine::Component,
                     public IOnMove,
                     public virtual IPlayerInput,
                     public virtual IPlayerCompleteLevel,
                     public virtual ILoadingComplete {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void I_PlayerInput(Payload* data) override;
  void I_PlayerCompleteLevel(Payload* data) override;
  void I_LoadingComplete(Payload* data) override;

  ListenerId AddOnMoveListener(MoveListener listener) override;
  void RemoveOnMoveListener(ListenerId id) override;

  // One step in a joystick-space direction that takes control away from the player, for
  // scripted walks.
  void FreeMove(glm::vec2 dir);
  // The joystick direction as a level world direction, seen from the camera's yaw.
  glm::vec3 ConvertJoystickInputToCameraDirection(glm::vec2 dir) const;

  float CharacterSpeed() const { return _characterSpeed; }
  bool CanControllCharacter() const { return _canControllCharacter; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  // Yaw of the camera about the vertical axis, in degrees.
  float _cameraYAngle = 45.0f;
  glm::vec2 _lastMovingDir{0.0f};
  bool _canControllCharacter = true;

 private:
  void Init();
  void Move(glm::vec2 dir);
  // Faces w and moves by w at the character's speed over this frame; the controller's speed.
  float Step(glm::vec3 w);
  void RaiseOnMove(float value);

  engine::Ref<engine::CharacterController> _characterController;
  float _characterSpeed = 0.0f;
  engine::Event<float> _onMove;
};
