#pragma once

#include <glm/vec3.hpp>

namespace engine {

// A half-line from origin along direction (unit length when it comes from a camera).
struct Ray {
  glm::vec3 origin{};
  glm::vec3 direction{};

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
