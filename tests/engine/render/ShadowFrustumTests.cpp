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

TEST(ShadowFrustumTest, HoldsTheNearViewAndCastersTowardsTheLight) {
  const glm::vec3 eye{0, 12, -10};
  const glm::mat4 camera = ViewProjection(eye, {0, 0, 0});
  const glm::vec3 light = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  const glm::mat4 fitted = engine::ShadowFrustum::Fit(camera, light, 40.0f, 60.0f, 2048);

  // What the camera sees of the ground near it, and a tree top above it.
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-8, 0, 5), glm::vec3(8, 0, 5),
                      glm::vec3(0, 0, 20), glm::vec3(0, 5, 0)})
    EXPECT_TRUE(Inside(LightClip(fitted, p))) << p.x << ", " << p.y << ", " << p.z;
  // Something 50 units up the light's way from the middle of the view still casts into it.
  const glm::vec3 caster = glm::vec3(0, 0, 5) - light * 50.0f;
  EXPECT_TRUE(Inside(LightClip(fitted, caster)));
  EXPECT_LT(LightClip(fitted, caster).z, LightClip(fitted, {0, 0, 5}).z) << "nearer the light";
  // Far past the shadow distance is left out: the map's texels go to the near view.
  EXPECT_FALSE(Inside(LightClip(fitted, glm::vec3(0, 0, 200))));
}

TEST(ShadowFrustumTest, MovesInWholeTexelsAsTheCameraMoves) {
  const glm::vec3 light = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  const glm::mat4 a = engine::ShadowFrustum::Fit(ViewProjection({0, 12, -10}, {0, 0, 0}), light,
                                                 40.0f, 60.0f, 2048);
  const glm::mat4 b = engine::ShadowFrustum::Fit(ViewProjection({0.013f, 12, -10}, {0.013f, 0, 0}),
                                                 light, 40.0f, 60.0f, 2048);
  // The same ground point lands on texel corners the same way in both: its texel offset differs
  // by a whole number.
  const glm::vec3 ground{3, 0, 4};
  const glm::vec2 texels =
      (glm::vec2(LightClip(b, ground)) - glm::vec2(LightClip(a, ground))) * 0.5f * 2048.0f;
  EXPECT_NEAR(texels.x, std::round(texels.x), 1e-2f);
  EXPECT_NEAR(texels.y, std::round(texels.y), 1e-2f);
}

TEST(ShadowFrustumTest, KeepsToTheDrawnHeightsAndSizesTheMapToWhatItHolds) {
  // Looking down on the ground from high up and far off, as the game's camera does.
  const glm::vec3 eye{-11, 12, -11};
  const glm::mat4 camera = ViewProjection(eye, {0, 0, 0});
  const glm::vec3 light = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  // Ground at 0 and nothing above 4: the view between those heights is all that needs shadows.
  const glm::vec2 heights{0.0f, 4.0f};
  const glm::mat4 whole = engine::ShadowFrustum::Fit(camera, light, 40.0f, 60.0f, 1024);
  const glm::mat4 band = engine::ShadowFrustum::Fit(camera, light, 40.0f, 60.0f, 1024, heights);
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-4, 0, 4), glm::vec3(4, 0, -4),
                      glm::vec3(6, 0, 6), glm::vec3(0, 4, 0)})
    EXPECT_TRUE(Inside(LightClip(band, p))) << p.x << ", " << p.y << ", " << p.z;
  // The box is smaller, so a unit on the ground spans more of the map.
  const auto span = [](const glm::mat4& m) {
    return glm::length(glm::vec2(LightClip(m, {1, 0, 0})) - glm::vec2(LightClip(m, {0, 0, 0})));
  };
  EXPECT_GT(span(band), span(whole) * 1.2f);

  // The map takes as many texels as the box needs at the texel size asked, within its bounds.
  using engine::ShadowFrustum;
  const int coarse = ShadowFrustum::MapSize(camera, 40.0f, heights, 0.1f, 4096);
  const int fine = ShadowFrustum::MapSize(camera, 40.0f, heights, 0.05f, 4096);
  EXPECT_NEAR(fine, 2 * coarse, ShadowFrustum::kMapStep);
  EXPECT_EQ(coarse % ShadowFrustum::kMapStep, 0);
  EXPECT_EQ(ShadowFrustum::MapSize(camera, 40.0f, heights, 1e-6f, 2048), 2048);
  EXPECT_EQ(ShadowFrustum::MapSize(camera, 40.0f, heights, 1e6f, 2048),
            ShadowFrustum::kSmallestMap);
  // A view that passes over everything drawn keeps the whole cut view.
  const glm::mat4 sky = ViewProjection(eye, eye + glm::vec3(0, 1, 0.2f));
  EXPECT_EQ(ShadowFrustum::MapSize(sky, 40.0f, heights, 0.1f, 4096),
            ShadowFrustum::MapSize(sky, 40.0f, ShadowFrustum::kAllHeights, 0.1f, 4096));
}
