#pragma once

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Squared lengths below this count as zero: such a vector has no direction to give.
inline constexpr float kNearlyZeroSquared = 1e-10f;

template <class Vector>
bool IsNearlyZero(const Vector& v) {
  return glm::dot(v, v) < kNearlyZeroSquared;
}

// Whether every component is a number (neither infinite nor NaN): a place one can stand at.
inline bool IsFinite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The rotation whose forward (+z) runs along `forward` (any non-zero length) with the world's
// up. Looking straight up or down leaves no yaw to keep, so +z stands in for up there.
inline glm::quat LookRotation(glm::vec3 forward) {
  const glm::vec3 along = glm::normalize(forward);
  const glm::vec3 up = std::abs(along.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(along, up);
}

}  // namespace engine
