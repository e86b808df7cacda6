#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// The camera's axes in world space, read from the view matrix, for geometry that turns to face
// the camera. Quads built from `right` and `up` in the order bottom-left, bottom-right,
// top-right, top-left wind counter-clockwise on screen.
struct ViewFacing {
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 position{0.0f};
  bool orthographic = false;

  explicit ViewFacing(const RenderView& view)
      : right(view.view[0][0], view.view[1][0], view.view[2][0]),
        up(view.view[0][1], view.view[1][1], view.view[2][1]),
        forward(view.view[0][2], view.view[1][2], view.view[2][2]),
        position(view.position),
        // Only a perspective projection copies depth into w.
        orthographic(view.projection[2][3] == 0.0f) {}

  // Unit direction from a world point back to the eye.
  glm::vec3 TowardViewer(glm::vec3 point) const {
    if (orthographic) return -forward;
    const glm::vec3 offset = position - point;
    const float length = glm::length(offset);
    return length > 1e-6f ? offset / length : -forward;
  }

  // How far in front of the camera a point is: larger is drawn first when sorting.
  float Depth(glm::vec3 point) const { return glm::dot(point - position, forward); }
};

// Appends one quad centred on `centre` spanning `halfRight` and `halfUp` either way, uv (0, 0)
// at the bottom left and (1, 1) at the top right.
inline void AppendQuad(WorldGeometry& geometry, glm::vec3 centre, glm::vec3 halfRight,
                       glm::vec3 halfUp, glm::vec3 normal, const glm::vec4& color) {
  const auto base = static_cast<uint32_t>(geometry.vertices.size());
  geometry.vertices.push_back({centre - halfRight - halfUp, normal, {0.0f, 0.0f}, color});
  geometry.vertices.push_back({centre + halfRight - halfUp, normal, {1.0f, 0.0f}, color});
  geometry.vertices.push_back({centre + halfRight + halfUp, normal, {1.0f, 1.0f}, color});
  geometry.vertices.push_back({centre - halfRight + halfUp, normal, {0.0f, 1.0f}, color});
  for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) geometry.indices.push_back(base + corner);
}

inline glm::vec4 ToVec4(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace engine
