#pragma once

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

// The player's one thumb on the screen: it tilts the on-screen stick toward a point of the
// island, as a player steers, or taps an interface element. Everything goes through the
// engine's pointer input, so the game cannot tell it from a person.
class Thumb {
 public:
  Thumb(const engine::SceneObject& character, const engine::SceneObject& stick);

  // Holds the stick at full tilt toward the point on the ground plane, turned `off` radians
  // away from it as an unsteady thumb would.
  void Steer(glm::vec3 from, glm::vec3 toward, float off = 0.0f);
  // Lets go of the stick, or of a tap under way.
  void Release();
  // Lets go of the stick, then presses the element's centre and lifts a few frames later; call
  // once per frame until it returns true (the tap is done).
  bool Tap(const engine::SceneObject& element);
  bool Tapping() const { return tapFrames_ > 0; }

 private:
  glm::vec2 centre_{0.0f};
  glm::vec2 last_{0.0f};
  float reach_ = 0.0f;
  glm::mat2 worldToStick_{1.0f};
  bool steering_ = false;
  int tapFrames_ = 0;
};
