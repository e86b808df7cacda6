/*
 * Describes a box by two opposite corners: from -1 to 3 on an axis, the center is 1, the size 4
 * and the extent 2.
 */
#pragma once

#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
  glm::vec3 Extents() const { return Size() * 0.5f; }
  bool Contains(glm::vec3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
};

}  // namespace engine
