#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/ShadowFrustum.h"

namespace {

glm::mat4 ViewProjection(glm::vec3 eye, glm::vec3 target) {
  const glm::quat rotation = glm::quatLookAtLH(glm::normalize(target - eye), {0, 1, 0});
  const glm::mat4 view =
      glm::inverse(glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation));
  return glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f) * view;
}

glm::vec3 LightClip(const glm::mat4& light, glm::vec3 world) {
  const glm::vec4 p = light * glm::vec4(world, 1.0f);
  return glm::vec3(p) / p.w;
}

bool Inside(glm::vec3 clip) {
  return std::abs(clip.x) <= 1.0f && std::abs(clip.y) <= 1.0f && std::abs(clip.z) <= 1.0f;
}

}  // namespace

TEST(ShadowFrustumTest, NeedsTheNearViewBetweenTheDrawnHeights) {
  using engine::ShadowFrustum;
  // Looking down on the ground from high up and far off, as the game's camera does.
  const glm::vec3 eye{-11, 12, -11};
  const glm::mat4 camera = ViewProjection(eye, {0, 0, 0});
  // Ground at 0 and nothing above 4: the view between those heights is all that needs shadows.
  const glm::vec2 heights{0.0f, 4.0f};
  const ShadowFrustum::Sphere whole =
      ShadowFrustum::Needed(camera, 40.0f, ShadowFrustum::kAllHeights);
  const ShadowFrustum::Sphere band = ShadowFrustum::Needed(camera, 40.0f, heights);
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-4, 0, 4), glm::vec3(4, 0, -4),
                      glm::vec3(6, 0, 6), glm::vec3(0, 4, 0)})
    EXPECT_LE(glm::length(p - band.centre), band.radius) << p.x << ", " << p.y << ", " << p.z;
  EXPECT_LT(band.radius * 1.2f, whole.radius) << "the band is the smaller part";
  EXPECT_EQ(band.radius * 4.0f, std::round(band.radius * 4.0f)) << "in quarter units";
  // Far past the shadow distance is left out.
  EXPECT_GT(glm::length(glm::vec3(0, 0, 200) - whole.centre), whole.radius);
  // A view that passes over everything drawn keeps the whole cut view.
  const glm::mat4 sky = ViewProjection(eye, eye + glm::vec3(0, 1, 0.2f));
  EXPECT_EQ(ShadowFrustum::Needed(sky, 40.0f, heights).radius,
            ShadowFrustum::Needed(sky, 40.0f, ShadowFrustum::kAllHeights).radius);
}

TEST(ShadowFrustumTest, BoxHoldsItsLightSpaceCornersWithTheHighSideTowardsTheLight) {
  using engine::ShadowFrustum;
  const glm::vec3 light = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  for (glm::vec3 direction : {light, glm::vec3(0, -1, 0)}) {
    const glm::mat4 lightView = ShadowFrustum::LightView(direction);
    const glm::vec3 ground{3, 0, 4};
    const glm::vec3 inLight = glm::vec3(lightView * glm::vec4(ground, 1.0f));
    const glm::mat4 box =
        ShadowFrustum::Box(lightView, inLight - glm::vec3(2, 2, 5), inLight + glm::vec3(2, 2, 30));
    EXPECT_TRUE(Inside(LightClip(box, ground)));
    EXPECT_NEAR(glm::length(glm::vec2(LightClip(box, ground))), 0.0f, 1e-5f) << "in the middle";
    // Up the light's way it stays over the same texel, nearer the light; down it, past the far
    // side.
    const glm::vec3 caster = ground - direction * 20.0f;
    EXPECT_TRUE(Inside(LightClip(box, caster)));
    EXPECT_NEAR(glm::length(glm::vec2(LightClip(box, caster))), 0.0f, 1e-4f);
    EXPECT_LT(LightClip(box, caster).z, LightClip(box, ground).z);
    EXPECT_FALSE(Inside(LightClip(box, ground + direction * 10.0f)));
    // Across the light, out past the side.
    EXPECT_FALSE(Inside(LightClip(box, ground + glm::vec3(0, 0, 5))));
  }
}
