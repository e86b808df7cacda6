#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// One collider a ray met. The collider pointer is good for the current frame only.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace engine
