#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Which stick axes count.
#define AXIS_OPTIONS_VALUES(X) X(Both, 0) X(Horizontal, 1) X(Vertical, 2)
ENGINE_NAMED_ENUM(inline, AxisOptions, int32_t, AXIS_OPTIONS_VALUES)
#undef AXIS_OPTIONS_VALUES

// The on-screen stick: a press on the base starts a drag, the handle follows the finger within
// the base's radius, and the phases (Start, a Move every frame, End) go out as JoystickInput.
// On desktop the arrows and WASD drive it the same way while no finger is on it.
class Joystick : public engine::Component,
                 public engine::PointerHandler,
                 public virtual IPlayerInput,
                 public virtual IGlobalDestroy,
                 public virtual IReleaseJoystick {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void I_PlayerInput(Payload* data) override;
  void I_GlobalDestroy(Payload* data) override;
  void I_ReleaseJoystick(Payload* data) override;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  // Lets go as if the finger had been lifted.
  void ReleaseJoystick();

  glm::vec2 Input() const { return _input; }
  bool IsActive() const { return _isActive; }

  // How far the handle travels, as a fraction of the base radius.
  float HandleRange = 1.0f;
  // Deflections at or below this read as zero.
  float DeadZone = 0.0f;
  ::AxisOptions AxisOptions = ::AxisOptions::Both;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The stick's value for a raw deflection (base radii from the centre).
  glm::vec2 Shape(glm::vec2 raw) const;
  void SetInput(glm::vec2 input);

  engine::Ref<engine::RectTransform> _background;
  engine::Ref<engine::RectTransform> _handle;
  engine::Ref<engine::Canvas> _canvas;
  glm::vec2 _input{0.0f};
  bool _isActive = false;
  // Active because of the keys rather than a finger; a press on the base takes over.
  bool _keyboardDriven = false;

 private:
  void Activate();
  // Follows the arrows/WASD while no finger holds the stick.
  void FollowKeyboard();
};
