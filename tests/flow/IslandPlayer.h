#pragma once

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Components/Player/JoystickMove.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// A thumb on the on-screen stick: it holds the stick toward a point of the island, the way a
// player steers, and lets go.
class IslandPlayer {
 public:
  IslandPlayer(engine::SceneObject& character, const engine::SceneObject& stick)
      : character_(character) {
    const auto& base = *stick.GetComponent<engine::RectTransform>();
    centre_ = glm::vec2(stick.GetTransform().Position());
    // Past the rim, which the stick clamps to full tilt.
    reach_ = base.Size().y * stick.GetComponentInParent<engine::Canvas>()->ScaleFactor();
    const auto& move = *character.GetComponent<JoystickMove>();
    const glm::vec3 right = move.ConvertJoystickInputToCameraDirection({1.0f, 0.0f});
    const glm::vec3 up = move.ConvertJoystickInputToCameraDirection({0.0f, 1.0f});
    worldToStick_ = glm::inverse(glm::mat2(right.x, right.z, up.x, up.z));
  }

  // Tilts the stick toward the point, or lets go once the character is within `near` of it
  // (on the ground plane). True once it is there.
  bool SteerToward(glm::vec3 point, float near) {
    const glm::vec3 here = character_.GetTransform().Position();
    const glm::vec2 toward(point.x - here.x, point.z - here.z);
    if (glm::length(toward) <= near) {
      Release();
      return true;
    }
    const glm::vec2 tilt = glm::normalize(worldToStick_ * glm::normalize(toward));
    engine::Input& input = engine::Input::Current();
    if (!pressed_) input.PressPointer(centre_);
    pressed_ = true;
    last_ = centre_ + tilt * reach_;
    input.MovePointer(last_);
    return false;
  }
  void Release() {
    if (pressed_) engine::Input::Current().ReleasePointer(last_);
    pressed_ = false;
  }

 private:
  engine::SceneObject& character_;
  glm::vec2 centre_{0.0f};
  glm::vec2 last_{0.0f};
  float reach_ = 0.0f;
  glm::mat2 worldToStick_{1.0f};
  bool pressed_ = false;
};
