#include "engine/render/ShadowFrustum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

// The view's corners, the far ones pulled in to `distance` from the near ones.
std::array<glm::vec3, 8> SliceCorners(const glm::mat4& viewProjection, float distance) {
  const glm::mat4 clipToWorld = glm::inverse(viewProjection);
  auto unproject = [&](float x, float y, float z) {
    const glm::vec4 p = clipToWorld * glm::vec4(x, y, z, 1.0f);
    return glm::vec3(p) / p.w;
  };
  std::array<glm::vec3, 8> corners;
  int i = 0;
  for (float x : {-1.0f, 1.0f}) {
    for (float y : {-1.0f, 1.0f}) {
      const glm::vec3 nearCorner = unproject(x, y, -1.0f);
      const glm::vec3 farCorner = unproject(x, y, 1.0f);
      const float length = glm::length(farCorner - nearCorner);
      const float t = length > distance ? distance / length : 1.0f;
      corners[i++] = nearCorner;
      corners[i++] = nearCorner + (farCorner - nearCorner) * t;
    }
  }
  return corners;
}

}  // namespace

glm::mat4 ShadowFrustum::Fit(const glm::mat4& viewProjection, glm::vec3 lightDirection,
                             float distance, float casterReach, int mapSize) {
  const std::array<glm::vec3, 8> corners = SliceCorners(viewProjection, distance);
  glm::vec3 centre{0.0f};
  for (const glm::vec3& c : corners) centre += c / 8.0f;
  float radius = 0.0f;
  for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
  // A radius that only changes in steps keeps the texel size, and so the edges, steady.
  radius = std::ceil(radius * 4.0f) / 4.0f;

  const glm::vec3 direction = glm::normalize(lightDirection);
  const glm::vec3 up =
      std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::mat4 rotation = glm::lookAtRH(glm::vec3(0.0f), direction, up);
  glm::vec3 centreInLight = glm::vec3(rotation * glm::vec4(centre, 1.0f));
  const float texel = 2.0f * radius / static_cast<float>(mapSize);
  centreInLight.x = std::floor(centreInLight.x / texel) * texel;
  centreInLight.y = std::floor(centreInLight.y / texel) * texel;
  const glm::mat4 view = glm::translate(glm::mat4(1.0f), -centreInLight) * rotation;
  // The light looks down -z: towards the light is +z, where the extra casters are.
  const glm::mat4 projection =
      glm::orthoRH_NO(-radius, radius, -radius, radius, -(radius + casterReach), radius);
  return projection * view;
}

}  // namespace engine
