#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Interfaces/InputType.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/PlayerInputType.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"

// Turns the joystick's phases and, in touch mode, raw presses of the primary pointer into
// PlayerInput gestures: DOWN, CLICK, drags by direction, HOLD and NONE when the press ends.
class InputManager : public engine::Component, public virtual IJoystickInput {
 public:
  using InputType = ::InputType;

  void Fields(engine::FieldVisitor& v) override;

  void I_JoystickInput(Payload* data) override;

  // The gesture of a direction: isDirection takes inputPos as the direction itself, otherwise
  // the direction runs from the press point to inputPos. Horizontal sectors are 120 degrees
  // wide, vertical ones 60; a zero direction reads as DRAG_RIGHT.
  PlayerInputType CalcDirectionNormalized(glm::vec3 inputPos, bool isDirection) const;

  // Screen pixels from the press point beyond which a held pointer is dragging.
  float InputTreshold = 0.04f;
  // Seconds a press must be held to become a hold.
  float HoldTime = 0.2f;
  InputType CurrentInputType = InputType::Joystick;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ReadTouch();

  PlayerInputType _currentInput = PlayerInputType::NONE;
  glm::vec3 _startClickPosition{0.0f};
  engine::Ray _startClickRay;
  engine::Ray _dragRay;
  float _startHoldTime = 0.0f;
};
