/*
 * Turns two input sources into one stream of PlayerInput messages. Joystick phases arrive as
 * messages, while touch is polled each frame by ReadTouch; CurrentInputType decides which source
 * is heard. Both keep the gesture in progress in _currentInput and name directions through
 * CalcDirectionNormalized. For touch, a press starts as CLICK and is overwritten by a drag or a
 * hold, which decides what its release reports.
 */
#include "Scripts/Manager/InputManager.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// How far inside a sector boundary a direction must be to count for the side sectors.
constexpr float kBoundaryDegrees = 1e-4f;

bool IsDrag(PlayerInputType type) {
  // A drag down is not continued on its own; it needs the distance again.
  return type == PlayerInputType::DRAG_LEFT || type == PlayerInputType::DRAG_RIGHT ||
         type == PlayerInputType::DRAG_UP;
}

void Emit(PlayerInput_Message message) {
  GEMP::Emit(GEMP::Events::PlayerInput, &message);
}

// Unsigned angle in degrees between v and +x; 0 for a zero vector.
float AngleFromRight(glm::vec3 v) {
  if (v == glm::vec3(0.0f)) return 0.0f;
  return std::atan2(glm::length(glm::vec2(v.y, v.z)), v.x) * kRadiansToDegrees;
}

}  // namespace

void InputManager::Fields(engine::FieldVisitor& v) {
  v.Field("InputTreshold", InputTreshold);
  v.Field("HoldTime", HoldTime);
  v.Field("CurrentInputType", CurrentInputType);
}

void InputManager::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void InputManager::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void InputManager::I_JoystickInput(Payload* data) {
  // Each source checks only for the other's mode, so a value that is neither Touch nor Joystick
  // would let both through.
  if (CurrentInputType == InputType::Touch) return;
  auto* m = As<JoystickInput_Message>(data);
  if (!m) return;
  PlayerInputType gesture = PlayerInputType::NONE;
  switch (m->Type) {
    case JoystickInputType::Start:
      _currentInput = PlayerInputType::DOWN;
      _startClickPosition = glm::vec3(engine::Input::Current().PointerPosition(), 0.0f);
      gesture = PlayerInputType::DOWN;
      break;
    case JoystickInputType::End:
      _currentInput = PlayerInputType::NONE;
      _startClickPosition = glm::vec3(0.0f);
      gesture = PlayerInputType::NONE;
      break;
    case JoystickInputType::Move:
      // A stick at rest has no direction, and the angle test would read it as a drag to the right;
      // the last gesture stands instead.
      if (engine::IsNearlyZero(m->Direction)) return;
      gesture = CalcDirectionNormalized(glm::vec3(m->Direction, 0.0f), true);
      _currentInput = gesture;
      break;
  }
  Emit(PlayerInput_Message(gesture, m->Direction, InputType::Joystick));
}

void InputManager::OnUpdate() {
  if (CurrentInputType != InputType::Joystick) ReadTouch();
}

void InputManager::ReadTouch() {
  const engine::Camera* camera = engine::Camera::Main();
  // Touch messages carry rays cast from the main camera, so nothing is read on a frame without
  // one.
  if (!camera) return;
  const engine::Input& input = engine::Input::Current();
  const glm::vec2 pointer = input.PointerPosition();
  if (input.GetPointerDown()) {
    _startHoldTime = 0.0f;
    _currentInput = PlayerInputType::CLICK;
    _startClickPosition = glm::vec3(pointer, 0.0f);
    _startClickRay = camera->ScreenPointToRay(pointer);
    // Starts equal to the press ray, so that releasing a hold that never moved does not report the
    // ray of an earlier drag.
    _dragRay = camera->ScreenPointToRay(pointer);
    Emit(PlayerInput_Message(PlayerInputType::DOWN, _startClickRay, InputType::Touch));
  }
  if (input.GetPointerUp()) {
    // Still CLICK only if neither a drag nor a hold took over since the press; after those the
    // release is reported as NONE.
    if (_currentInput == PlayerInputType::CLICK)
      Emit(PlayerInput_Message(PlayerInputType::CLICK, _startClickRay, InputType::Touch));
    else
      Emit(PlayerInput_Message(PlayerInputType::NONE, _dragRay, InputType::Touch));
    _currentInput = PlayerInputType::NONE;
  }
  if (!input.GetPointer()) return;
  const float dragLength = glm::distance(glm::vec3(pointer, 0.0f), _startClickPosition);
  // A drag left, right or up goes on even when the pointer comes back within the threshold of the
  // press point.
  if (IsDrag(_currentInput) || dragLength > InputTreshold) {
    _dragRay = camera->ScreenPointToRay(pointer);
    const PlayerInputType gesture = CalcDirectionNormalized(glm::vec3(pointer, 0.0f), false);
    _currentInput = gesture;
    Emit(PlayerInput_Message(gesture, _startClickRay, dragLength, _dragRay, InputType::Touch));
  }
  // The time is tested before this frame is added: at 0.1 seconds a frame and a HoldTime of 0.2,
  // two frames fill it and the third sends HOLD. HOLD then repeats every frame until the release.
  if (_startHoldTime >= HoldTime) {
    _currentInput = PlayerInputType::HOLD;
    Emit(PlayerInput_Message(PlayerInputType::HOLD, _startClickRay, InputType::Touch));
  } else {
    _startHoldTime += engine::Time::DeltaTime();
  }
}

PlayerInputType InputManager::CalcDirectionNormalized(glm::vec3 inputPos, bool isDirection) const {
  glm::vec3 v = inputPos;
  if (!isDirection) {
    const glm::vec3 difference = inputPos - _startClickPosition;
    const float length = glm::length(difference);
    // A pointer exactly on the press point has length 0; dividing by it would give NaN.
    v = length > 0.0f ? difference / length : glm::vec3(0.0f);
  }
  // For example, (1, 1) gives 45 degrees and reads as right, (1, 2) about 63 and reads as up, (-1,
  // 1) 135 and reads as left.
  const float a = AngleFromRight(v);
  // NaN would fail both comparisons below and pass for a vertical drag.
  if (!std::isfinite(a)) return PlayerInputType::CLICK;
  // cos a beyond +-0.5 is a side, the rest (sin a beyond +-0.5) vertical; compared as angles
  // so that a direction on a boundary counts as vertical despite rounding in the trigonometry.
  if (a > 120.0f + kBoundaryDegrees) return PlayerInputType::DRAG_LEFT;
  if (a < 60.0f - kBoundaryDegrees) return PlayerInputType::DRAG_RIGHT;
  // The angle is unsigned, so only the sign of y separates up from down.
  return v.y < 0.0f ? PlayerInputType::DRAG_DOWN : PlayerInputType::DRAG_UP;
}
