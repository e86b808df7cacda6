/*
 * Turns a finger's drag or held keys into Start, Move and End messages on the bus. The stick is
 * active from Activate to ReleaseJoystick, and _keyboardDriven tells which source holds it: a
 * finger takes over from the keys, but the keys never from a finger. Both sources pass their
 * direction through Shape to SetInput, which stores it and moves the handle, and OnUpdate sends
 * the stored value each frame while the stick is active.
 */
#include "Scripts/Entities/UI/Components/Joystick.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

void Emit(JoystickInputType type, glm::vec2 direction) {
  GEMP::Emit(JoystickInput_Message(type, direction));
}

}  // namespace

void Joystick::Fields(engine::FieldVisitor& v) {
  v.Field("HandleRange", HandleRange);
  v.Field("DeadZone", DeadZone);
  v.Field("AxisOptions", AxisOptions);
  v.Field("Background", _background);
  v.Field("Handle", _handle);
}

void Joystick::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void Joystick::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void Joystick::OnStart() {
  // The sign is dropped, so a dead zone of -0.2 works as 0.2.
  HandleRange = std::abs(HandleRange);
  DeadZone = std::abs(DeadZone);
  if (!_background) _background = GetComponent<engine::RectTransform>();
  _canvas = GetComponentInParent<engine::Canvas>();
  if (!_canvas)
    LogSystem::Log("The Joystick is not placed inside a canvas",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  // With a central pivot the base's position is its middle, which OnDrag measures from.
  if (_background) _background->SetPivot(kCentre);
  if (_handle) {
    // Anchored at the centre, the handle's position is its offset from the middle of the base, as
    // SetInput expects.
    _handle->SetAnchorMin(kCentre);
    _handle->SetAnchorMax(kCentre);
    _handle->SetPivot(kCentre);
    _handle->SetAnchoredPosition({0.0f, 0.0f});
  }
}

void Joystick::OnUpdate() {
  // The keys are read first, so Move carries this frame's direction and none follows an End sent
  // here.
  FollowKeyboard();
  if (_isActive) Emit(JoystickInputType::Move, _input);
}

// A stick hidden with its screen would otherwise leave the character walking on a stale Start.
void Joystick::OnDisable() {
  ReleaseJoystick();
}

void Joystick::FollowKeyboard() {
  if (_isActive && !_keyboardDriven) return;
  // While time stands still (the pause) held keys would still turn the character on the spot.
  const bool timeStopped = engine::Time::TimeScale() == 0.0f;
  const glm::vec2 keys = engine::Input::Current().KeyboardDirection();
  const bool held = keys != glm::vec2(0.0f) && !timeStopped;
  if (!held) {
    if (_keyboardDriven) ReleaseJoystick();
    return;
  }
  if (!_isActive) {
    Activate();
    _keyboardDriven = true;
  }
  SetInput(Shape(keys));
}

void Joystick::Activate() {
  _isActive = true;
  // Start goes out before the new direction is set; that follows with the next Move.
  Emit(JoystickInputType::Start, _input);
}

void Joystick::OnPointerDown(const engine::PointerEventData& data) {
  // While one finger holds the stick, a further press is ignored.
  if (_isActive && !_keyboardDriven) return;
  // The finger takes over a key-driven stick without a second Start.
  if (!_isActive) Activate();
  _keyboardDriven = false;
  OnDrag(data);
}

void Joystick::OnDrag(const engine::PointerEventData& data) {
  if (!_isActive || _keyboardDriven || !_background) return;
  // Under a screen-space canvas world units are screen pixels, so no camera is involved.
  const glm::vec2 centre(_background->GetTransform().Position());
  // A base 200 units wide at scale 2 reaches 100 * 2 = 200 pixels, so a finger 100 pixels to the
  // right gives 0.5.
  const glm::vec2 radius = _background->Size() * 0.5f;
  const float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
  const glm::vec2 reach = radius * scale;
  // A base without size has no direction to give.
  if (reach.x <= 0.0f || reach.y <= 0.0f) {
    SetInput({0.0f, 0.0f});
    return;
  }
  SetInput(Shape((data.position - centre) / reach));
}

void Joystick::OnPointerUp(const engine::PointerEventData&) {
  if (!_keyboardDriven) ReleaseJoystick();
}

void Joystick::ReleaseJoystick() {
  // Several paths lead here; this check keeps End to one for each Start.
  if (!_isActive) return;
  SetInput({0.0f, 0.0f});
  _isActive = false;
  _keyboardDriven = false;
  Emit(JoystickInputType::End, {0.0f, 0.0f});
}

void Joystick::I_PlayerInput(Payload* data) {
  auto* m = As<PlayerInput_Message>(data);
  // Only the direction is zeroed: an active stick stays active and goes on sending Move.
  if (m && (m->InputType == PlayerInputType::NONE || m->InputType == PlayerInputType::CLICK))
    SetInput({0.0f, 0.0f});
}

void Joystick::I_GlobalDestroy(Payload*) {
  ReleaseJoystick();
}

void Joystick::I_ReleaseJoystick(Payload*) {
  ReleaseJoystick();
}

glm::vec2 Joystick::Shape(glm::vec2 raw) const {
  if (AxisOptions == ::AxisOptions::Horizontal) raw.y = 0.0f;
  if (AxisOptions == ::AxisOptions::Vertical) raw.x = 0.0f;
  // The length is taken after the unused axis is dropped, so a sideways slip cannot pass the dead
  // zone. Beyond it nothing is rescaled; only lengths over 1 are cut, as (3, 4) to (0.6, 0.8).
  const float magnitude = glm::length(raw);
  if (magnitude <= DeadZone) return {0.0f, 0.0f};
  return magnitude > 1.0f ? raw / magnitude : raw;
}

void Joystick::SetInput(glm::vec2 input) {
  _input = input;
  if (!_handle || !_background) return;
  // The handle moves in canvas units, so the canvas scale is left out here.
  const glm::vec2 radius = _background->Size() * 0.5f;
  _handle->SetAnchoredPosition(input * radius * HandleRange);
}
