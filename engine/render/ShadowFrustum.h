#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The light's view-projection for one shadow map: an orthographic box along the light that
// holds the part of the view within `distance` of the camera, plus `casterReach` towards the
// light so that things outside the view still cast into it. The box moves in whole shadow-map
// texels, so shadow edges do not crawl as the camera moves.
class ShadowFrustum {
 public:
  // `viewProjection` is the camera's; `lightDirection` where the light travels.
  static glm::mat4 Fit(const glm::mat4& viewProjection, glm::vec3 lightDirection, float distance,
                       float casterReach, int mapSize);
};

}  // namespace engine
