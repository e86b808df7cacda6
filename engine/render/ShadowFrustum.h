#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The pieces of the light's view-projection for a shadow map: the part of the camera's view that
// needs shadows, the light's own space, and an orthographic box in it.
class ShadowFrustum {
 public:
  struct Sphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
  };

  static constexpr glm::vec2 kAllHeights{-1.0e9f, 1.0e9f};
  // The world sphere around the part of the view within `distance` of the camera and between
  // the lowest and highest drawn `heights`; its radius moves in quarter units, so the texel size
  // of a map fitted to it does not flicker.
  static Sphere Needed(const glm::mat4& viewProjection, float distance, glm::vec2 heights);
  // World to the light's own space: x and y across the light, +z towards it.
  static glm::mat4 LightView(glm::vec3 lightDirection);
  // The orthographic box of the light's space from `low` to `high` (z: from the far side up to
  // the side towards the light), after `lightView`.
  static glm::mat4 Box(const glm::mat4& lightView, glm::vec3 low, glm::vec3 high);
};

}  // namespace engine
