/*
 * Turns ground directions and interface elements into presses, moves and lifts of a single
 * pointer. Steering and tapping share that pointer: a tap first lets go of a held stick, and
 * steering does nothing until the tap has ended. The last pointer position is kept so that a lift
 * happens where the pointer was left.
 */
#include "app/bot/Thumb.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "Scripts/Components/Player/JoystickMove.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
// Frames between the press and the lift of a tap, and after the lift before the next.
constexpr int kTapHold = 2;
constexpr int kTapRest = 2;

glm::vec2 ScreenCentre(const engine::SceneObject& element) {
  const engine::Rect rect = element.GetComponent<engine::RectTransform>()->WorldRect();
  return rect.min + rect.size * 0.5f;
}
}  // namespace

Thumb::Thumb(const engine::SceneObject& character, const engine::SceneObject& stick) {
  const auto& base = *stick.GetComponent<engine::RectTransform>();
  centre_ = ScreenCentre(stick);
  // Past the rim, which the stick clamps to full tilt.
  reach_ = base.Size().y * stick.GetComponentInParent<engine::Canvas>()->ScaleFactor();
  const auto& move = *character.GetComponent<JoystickMove>();
  const glm::vec3 right = move.ConvertJoystickInputToCameraDirection({1.0f, 0.0f});
  const glm::vec3 up = move.ConvertJoystickInputToCameraDirection({0.0f, 1.0f});
  // The columns are where the stick's two axes point on the ground, so the inverse takes a ground
  // direction back to a tilt. It is worked out once, here, and needs the two directions not to be
  // parallel.
  worldToStick_ = glm::inverse(glm::mat2(right.x, right.z, up.x, up.z));
}

void Thumb::Steer(glm::vec3 from, glm::vec3 toward, float off) {
  glm::vec2 way(toward.x - from.x, toward.z - from.z);
  // Too short a way has no direction to normalize; a stick already held keeps its last tilt.
  if (glm::length(way) < 1e-4f || tapFrames_ > 0) return;
  way = glm::mat2(std::cos(off), std::sin(off), -std::sin(off), std::cos(off)) * way;
  // Normalized again because the inverse may change the length.
  const glm::vec2 tilt = glm::normalize(worldToStick_ * glm::normalize(way));
  engine::Input& input = engine::Input::Current();
  if (!steering_) input.PressPointer(centre_);
  steering_ = true;
  last_ = centre_ + tilt * reach_;
  input.MovePointer(last_);
}

void Thumb::Release() {
  // A tap cut short lifts too, or the stick would stay untouchable.
  if (steering_ || (tapFrames_ > 0 && tapFrames_ <= kTapHold))
    engine::Input::Current().ReleasePointer(last_);
  steering_ = false;
  tapFrames_ = 0;
}

// Without a held stick this takes five calls: press, wait, lift at count 2, wait, then true at
// count 4.
bool Thumb::Tap(const engine::SceneObject& element) {
  engine::Input& input = engine::Input::Current();
  if (tapFrames_ == 0) {
    if (steering_) {
      Release();
      return false;
    }
    last_ = ScreenCentre(element);
    input.PressPointer(last_);
  } else if (tapFrames_ == kTapHold) {
    input.ReleasePointer(last_);
  } else if (tapFrames_ == kTapHold + kTapRest) {
    tapFrames_ = 0;
    return true;
  }
  ++tapFrames_;
  return false;
}
