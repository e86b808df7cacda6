#pragma once

#include <glm/vec3.hpp>

namespace engine {

// A half-line from origin along direction, as cast from a camera through the screen.
struct Ray {
  glm::vec3 origin{};
  glm::vec3 direction{};
};

}  // namespace engine
