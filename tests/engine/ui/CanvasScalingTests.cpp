/*
 * Checks how a canvas turns the screen size into a scale factor, how anchored elements land in
 * pixels under that scale, and how a world-space canvas stays independent of the screen. Tests set
 * the current screen's size first, then configure the canvas and read back its factor, rectangle
 * and transform. The last test goes the other way, from a screen point through a camera to a point
 * on an element.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::Canvas;
using engine::RectTransform;
using engine::Screen;

class CanvasScalingTest : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below are initialised from it, in the order of
  // declaration.
  engine::Engine engine;
  engine::SceneObject& canvasObject = engine.GetScene().CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
};

// The factor is 2 to the power of the blend between the logarithms of the two ratios, which at
// halfway is their geometric mean. On the square screen the ratios are 1080 / 1080 = 1 and 1080 /
// 1920 = 0.5625, giving 0.75; a plain average would give 0.78125. Doubling only the width gives
// the root of 2 instead of 1.5.
TEST_F(CanvasScalingTest, AReferenceResolutionBlendsWidthAndHeightRatiosInLogSpace) {
  struct Case {
    std::string name;
    glm::ivec2 screen;
    glm::vec2 reference;
    float match;
    float scale;
  } const cases[] = {
      {"half size, by width", {540, 960}, {1080, 1920}, 0.0f, 0.5f},
      {"half size, by height", {540, 960}, {1080, 1920}, 1.0f, 0.5f},
      {"square screen, by width", {1080, 1080}, {1080, 1920}, 0.0f, 1.0f},
      {"square screen, by height", {1080, 1080}, {1080, 1920}, 1.0f, 0.5625f},
      {"square screen, halfway", {1080, 1080}, {1080, 1920}, 0.5f, 0.75f},
      {"twice as wide, halfway", {2160, 1920}, {1080, 1920}, 0.5f, std::sqrt(2.0f)},
      {"match beyond 1 is 1", {1080, 1080}, {1080, 1920}, 3.0f, 0.5625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::Current().SetSize(c.screen.x, c.screen.y);
    canvas.SetReferenceResolution(c.reference);
    canvas.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
    // The rectangle is in canvas units, so it is the screen divided by the factor: 540 pixels at
    // 0.5 are 1080 units.
    const engine::Rect rect = canvas.GetRect();
    EXPECT_NEAR(rect.size.x, static_cast<float>(c.screen.x) / c.scale, 1e-2f);
    EXPECT_NEAR(rect.size.y, static_cast<float>(c.screen.y) / c.scale, 1e-2f);
    EXPECT_NEAR(canvasObject.GetTransform().LocalScale().x, c.scale, 1e-5f);
  }
}

TEST_F(CanvasScalingTest, WithoutAReferenceResolutionTheExplicitFactorHolds) {
  Screen::Current().SetSize(540, 960);
  canvas.SetScaleFactor(3.0f);
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 3.0f);
  canvas.SetReferenceResolution({1080, 0});
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 3.0f) << "a reference with a zero side is none";
  // A usable reference takes over from the explicit 3. Both ratios are 0.5 here, so the result
  // does not depend on the match value.
  canvas.SetReferenceResolution({1080, 1920});
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
}

TEST_F(CanvasScalingTest, AnElementKeepsItsAnchoredPlaceWhenTheScreenChanges) {
  Screen::Current().SetSize(1080, 1920);
  canvas.SetReferenceResolution({1080, 1920});
  auto& element =
      engine.GetScene().CreateObject("badge", &canvasObject).AddComponent<RectTransform>();
  // Anchors and pivot are all at the top right, so the offset runs from the screen's corner to the
  // element's. The left edge is 1080 - 20 - 100 = 960 and the bottom edge 1920 - 10 - 50 = 1860.
  element.SetAnchorMin({1, 1});
  element.SetAnchorMax({1, 1});
  element.SetPivot({1, 1});
  element.SetSizeDelta({100, 50});
  element.SetAnchoredPosition({-20, -10});
  EXPECT_EQ(element.WorldRect(), (engine::Rect{{960, 1860}, {100, 50}}));

  // At a factor of 0.5 the offset and size halve in pixels while the anchored values stay: 540 -
  // 10 - 50 = 480 and 960 - 5 - 25 = 930.
  Screen::Current().SetSize(540, 960);
  canvas.Refresh();
  EXPECT_EQ(element.AnchoredPosition(), glm::vec2(-20, -10));
  EXPECT_EQ(element.WorldRect(), (engine::Rect{{480, 930}, {50, 25}}));
}

TEST_F(CanvasScalingTest, AWorldSpaceCanvasKeepsItsTransformAndLaysOutItsOwnSize) {
  canvasObject.GetTransform().SetPosition({5, 6, 7});
  canvasObject.GetTransform().SetLocalScale(glm::vec3(0.01f));
  canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
  canvas.SetSize({300, 120});
  Screen::Current().SetSize(500, 500);
  canvas.Refresh();
  EXPECT_EQ(canvasObject.GetTransform().Position(), glm::vec3(5, 6, 7));
  EXPECT_EQ(canvasObject.GetTransform().LocalScale(), glm::vec3(0.01f));
  // The canvas's own size is centred on its origin, and the 500 by 500 screen has no part in it.
  EXPECT_EQ(canvas.GetRect(), (engine::Rect{{-150, -60}, {300, 120}}));
  EXPECT_FALSE(canvas.IsScreenSpace());
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
}

TEST_F(CanvasScalingTest, ScreenPointsReachAWorldSpaceElementThroughTheCamera) {
  Screen::Current().SetSize(1080, 1920);
  // 10 world units tall over 1920 pixels, looking at the canvas from 10 units in front.
  engine::SceneObject& eye = engine.GetScene().CreateObject("Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetProjection(engine::Projection::Orthographic);
  // This is half the visible height, so 1920 pixels cover 10 units, or 192 pixels a unit.
  camera.SetOrthographicSize(5.0f);
  canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
  // Screen space had put it at the screen's centre in pixels.
  canvasObject.GetTransform().SetPosition({0, 0, 0});
  canvasObject.GetTransform().SetLocalScale(glm::vec3(0.01f));
  auto& element =
      engine.GetScene().CreateObject("panel", &canvasObject).AddComponent<RectTransform>();

  // 96 pixels right of the centre are 96 / 192 = 0.5 world units, and at a canvas scale of 0.01
  // that is 50. The check on x takes the absolute value, so it leaves the direction open.
  glm::vec2 local;
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      element, {540 + 96, 960}, &camera, local));
  // Half a world unit off the centre is 50 canvas units.
  EXPECT_NEAR(std::abs(local.x), 50.0f, 1e-2f);
  EXPECT_NEAR(local.y, 0.0f, 1e-2f);
  EXPECT_TRUE(
      engine::RectTransformUtility::RectangleContainsScreenPoint(element, {540, 960}, &camera));
}

}  // namespace
