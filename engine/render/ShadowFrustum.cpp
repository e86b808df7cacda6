#include "engine/render/ShadowFrustum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <vector>

namespace engine {

namespace {

// The view's corners, the far ones pulled in to `distance` from the near ones. Corner i has
// x from bit 0, y from bit 1 and far from bit 2, so corners one bit apart share an edge.
std::array<glm::vec3, 8> SliceCorners(const glm::mat4& viewProjection, float distance) {
  const glm::mat4 clipToWorld = glm::inverse(viewProjection);
  auto unproject = [&](float x, float y, float z) {
    const glm::vec4 p = clipToWorld * glm::vec4(x, y, z, 1.0f);
    return glm::vec3(p) / p.w;
  };
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 4; ++i) {
    const float x = (i & 1) ? 1.0f : -1.0f;
    const float y = (i & 2) ? 1.0f : -1.0f;
    const glm::vec3 nearCorner = unproject(x, y, -1.0f);
    const glm::vec3 farCorner = unproject(x, y, 1.0f);
    const float length = glm::length(farCorner - nearCorner);
    corners[i] = nearCorner;
    corners[i + 4] =
        nearCorner + (farCorner - nearCorner) * (length > distance ? distance / length : 1.0f);
  }
  return corners;
}

bool Between(float y, glm::vec2 heights) {
  return y >= heights.x && y <= heights.y;
}

// The corners of the cut view between the lowest and highest drawn heights: its corners within
// them and where its edges cross them. All of the cut view when none of it is within them.
std::vector<glm::vec3> SlicePoints(const glm::mat4& viewProjection, float distance,
                                   glm::vec2 heights) {
  const std::array<glm::vec3, 8> corners = SliceCorners(viewProjection, distance);
  std::vector<glm::vec3> points;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 a = corners[i];
    if (Between(a.y, heights)) points.push_back(a);
    for (int bit : {1, 2, 4}) {
      if (i & bit) continue;
      const glm::vec3 b = corners[i | bit];
      if (std::abs(b.y - a.y) < 1e-6f) continue;
      for (float height : {heights.x, heights.y}) {
        const float t = (height - a.y) / (b.y - a.y);
        if (t > 0.0f && t < 1.0f) points.push_back(glm::mix(a, b, t));
      }
    }
  }
  if (points.empty()) return {corners.begin(), corners.end()};
  return points;
}

ShadowFrustum::Sphere Around(const glm::mat4& viewProjection, float distance, glm::vec2 heights) {
  const std::vector<glm::vec3> points = SlicePoints(viewProjection, distance, heights);
  ShadowFrustum::Sphere sphere;
  for (const glm::vec3& p : points) sphere.centre += p / static_cast<float>(points.size());
  for (const glm::vec3& p : points)
    sphere.radius = std::max(sphere.radius, glm::length(p - sphere.centre));
  // A radius that only changes in steps keeps the texel size, and so the edges, steady.
  sphere.radius = std::ceil(sphere.radius * 4.0f) / 4.0f;
  return sphere;
}

}  // namespace

ShadowFrustum::Sphere ShadowFrustum::Needed(const glm::mat4& viewProjection, float distance,
                                            glm::vec2 heights) {
  return Around(viewProjection, distance, heights);
}

glm::mat4 ShadowFrustum::LightView(glm::vec3 lightDirection) {
  const glm::vec3 direction = glm::normalize(lightDirection);
  const glm::vec3 up =
      std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  return glm::lookAtRH(glm::vec3(0.0f), direction, up);
}

glm::mat4 ShadowFrustum::Box(const glm::mat4& lightView, glm::vec3 low, glm::vec3 high) {
  // The light looks down -z, so the near plane is the high side.
  return glm::orthoRH_NO(low.x, high.x, low.y, high.y, -high.z, -low.z) * lightView;
}

}  // namespace engine
