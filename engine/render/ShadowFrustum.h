#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The light's view-projection for one shadow map: an orthographic box along the light that
// holds the part of the view within `distance` of the camera and between the lowest and highest
// drawn heights, plus `casterReach` towards the light so that things outside the view still cast
// into it. The box moves in whole shadow-map texels, so shadow edges do not crawl as the camera
// moves.
class ShadowFrustum {
 public:
  struct Sphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
  };

  static constexpr glm::vec2 kAllHeights{-1.0e9f, 1.0e9f};
  static constexpr int kSmallestMap = 256;
  // Map sizes are whole multiples of this.
  static constexpr int kMapStep = 64;

  // The map size, up to `largest`, whose texels are at most `texel` world units across the box
  // that Fit makes for the same view.
  static int MapSize(const glm::mat4& viewProjection, float distance, glm::vec2 heights,
                     float texel, int largest);
  // `viewProjection` is the camera's; `lightDirection` where the light travels; `heights` the
  // lowest and highest world y of what is drawn.
  static glm::mat4 Fit(const glm::mat4& viewProjection, glm::vec3 lightDirection, float distance,
                       float casterReach, int mapSize, glm::vec2 heights = kAllHeights);

  // The world sphere around the part of the view that needs shadows, as Fit holds it; its
  // radius moves in quarter units.
  static Sphere Needed(const glm::mat4& viewProjection, float distance, glm::vec2 heights);
  // World to the light's own space: x and y across the light, +z towards it.
  static glm::mat4 LightView(glm::vec3 lightDirection);
  // The orthographic box of the light's space from `low` to `high` (z: from the far side up to
  // the side towards the light), after `lightView`.
  static glm::mat4 Box(const glm::mat4& lightView, glm::vec3 low, glm::vec3 high);
};

}  // namespace engine
