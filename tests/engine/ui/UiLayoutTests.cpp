/*
 * Checks how anchors, pivot, anchored position and size delta become rectangles and transforms,
 * and how screen points are mapped back into them. Inputs are in canvas units and results in
 * screen pixels, so with the fixture's scale of 2 most expected numbers are doubled. AddElement
 * turns a Layout into a live element under the canvas or a given parent; the tests then move,
 * resize or re-parent it and read the result again. Several of them read values before a change as
 * well, so a stale cached layout would be noticed.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::Canvas;
using engine::Engine;
using engine::Rect;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::SceneObject;
using engine::Screen;

// Two checks with separate axis labels, so a failure names both the case and the axis.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
}

// The tests fill this by position, so the order of the members matters: both anchors, pivot,
// position, size. Left at its defaults it is a 100x100 element in the middle of its parent.
struct Layout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
};

// A portrait 1080x1920 screen under a canvas of scale 2, so the canvas is 540x960 units.
class UiLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas.SetScaleFactor(2.0f); }

  // Without a parent the element goes directly under the canvas. The reference belongs to the
  // scene's object and lasts as long as that object does.
  RectTransform& AddElement(const Layout& layout, SceneObject* parent = nullptr) {
    SceneObject& object =
        engine.GetScene().CreateObject("element", parent ? parent : &canvasObject);
    auto& element = object.AddComponent<RectTransform>();
    element.SetAnchorMin(layout.anchorMin);
    element.SetAnchorMax(layout.anchorMax);
    element.SetPivot(layout.pivot);
    element.SetSizeDelta(layout.sizeDelta);
    element.SetAnchoredPosition(layout.anchoredPosition);
    return element;
  }

  // The order of these three members is needed: the object is created in the engine's scene and
  // the canvas is added to that object, each in its initialiser.
  Engine engine;
  SceneObject& canvasObject = engine.GetScene().CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
};

// Size is the anchor span times the parent's size plus sizeDelta; the pivot sits at the anchor
// point plus anchoredPosition. For "stretched with margins" that is (540 - 40, 960 - 100) = (500,
// 860) units, so 1000x1720 pixels with 20 and 50 units left on each side.
TEST_F(UiLayoutTest, AnchorsPivotPositionAndSizeGiveTheScreenRectangle) {
  struct Case {
    std::string name;
    Layout layout;
    Rect pixels;  // expected bounds on screen
  };
  const Case cases[] = {
      {"centred",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
       {{440, 910}, {200, 100}}},
      {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {{20, 40}, {200, 100}}},
      {"top-right corner",
       {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
       {{860, 1780}, {200, 100}}},
      {"stretched with margins",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}},
       {{40, 100}, {1000, 1720}}},
      {"bar along the top",
       {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 80}},
       {{0, 1700}, {1080, 160}}},
  };
  for (const Case& c : cases) {
    RectTransform& element = AddElement(c.layout);
    const Rect onScreen = element.WorldRect();
    ExpectNear(onScreen.min, c.pixels.min, c.name + " min");
    ExpectNear(onScreen.size, c.pixels.size, c.name + " size");
    // The object sits at its pivot, in screen pixels.
    const glm::vec2 pivotOnScreen = c.pixels.min + c.layout.pivot * c.pixels.size;
    ExpectNear(glm::vec2(element.GetTransform().Position()), pivotOnScreen, c.name + " pivot");
    ExpectNear(element.AnchoredPosition(), c.layout.anchoredPosition, c.name + " anchored");
  }
}

TEST_F(UiLayoutTest, NestedElementsLayOutInsideTheirParentRectangle) {
  RectTransform& panel = AddElement({{0, 0}, {0, 0}, {0, 0}, {100, 200}, {200, 100}});
  // Pinned to the panel's top-right corner, 5 units in.
  RectTransform& badge =
      AddElement({{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}}, &panel.GetSceneObject());
  // The panel covers 200..600 by 400..600 pixels. Five units in from its corner is (590, 590), and
  // the badge is 100 pixels wide and high, so it starts at (490, 490).
  ExpectNear(badge.WorldRect().min, {490, 490}, "badge");
  // Through an object without a RectTransform the panel is still the parent rectangle.
  SceneObject& group = engine.GetScene().CreateObject("group", &panel.GetSceneObject());
  // The offset must not reach the stretched element, which still has to cover the panel exactly.
  group.GetTransform().SetLocalPosition({20.0f, 10.0f, 0.0f});
  RectTransform& inGroup = AddElement({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &group);
  ExpectNear(inGroup.WorldRect().min, {200, 400}, "stretched in group");
  ExpectNear(inGroup.WorldRect().size, {400, 200}, "stretched in group");
}

TEST_F(UiLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform& panel = AddElement({{0, 0}, {0, 0}, {0, 0}, {100, 200}, {200, 100}});
  RectTransform& child =
      AddElement({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}}, &panel.GetSceneObject());

  // SetPosition takes pixels and the anchored position is in units from the bottom-left anchor, so
  // (300, 500) reads back as (150, 250).
  panel.GetTransform().SetPosition({300.0f, 500.0f, 0.0f});
  ExpectNear(panel.AnchoredPosition(), {150, 250}, "panel");
  ExpectNear(glm::vec2(child.GetTransform().Position()), {300, 500}, "child moves along");

  // The panel's corner is now at (300, 500), so the child lies (20, 40) pixels inside it, which is
  // (10, 20) units.
  child.GetTransform().SetPosition({320.0f, 540.0f, 0.0f});
  ExpectNear(child.AnchoredPosition(), {10, 20}, "child");
  // Local positions are already in canvas units. With the panel's pivot and the child's anchor
  // both at the bottom-left, they equal the anchored position without conversion.
  child.GetTransform().SetLocalPosition({-4.0f, 6.0f, 0.0f});
  ExpectNear(child.AnchoredPosition(), {-4, 6}, "child, local");
}

TEST_F(UiLayoutTest, ResizingKeepsAnchoredPositionsOfEverythingInside) {
  RectTransform& panel = AddElement({{0, 0}, {0, 0}, {0, 0}, {100, 200}, {200, 100}});
  RectTransform& badge =
      AddElement({{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}}, &panel.GetSceneObject());

  // The panel's pivot stays at (100, 200) and its far corner moves to (400, 350) units. The badge
  // ends 5 units before that, at (395, 345), or (790, 690) pixels.
  panel.SetSizeDelta({300.0f, 150.0f});
  ExpectNear(badge.AnchoredPosition(), {-5, -5}, "after resize");
  ExpectNear(badge.WorldRect().Max(), {790, 690}, "badge follows the corner");

  // A pivot change keeps the anchored position and so moves the rectangle: the panel's top-right
  // corner now lies at (100, 200) units, and the badge follows to (95, 195).
  panel.SetPivot({1.0f, 1.0f});
  ExpectNear(panel.AnchoredPosition(), {100, 200}, "panel after pivot change");
  ExpectNear(badge.WorldRect().Max(), {190, 390}, "badge after pivot change");

  // Units stay as they are and pixels halve, so the same corners now read without the factor of 2.
  canvas.SetScaleFactor(1.0f);
  ExpectNear(panel.WorldRect().Max(), {100, 200}, "panel at scale 1");
  ExpectNear(badge.WorldRect().Max(), {95, 195}, "badge at scale 1");
}

TEST_F(UiLayoutTest, AScreenResizeReachesTheTransformsWithinAFrame) {
  RectTransform& topBar = AddElement({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}});
  // At scale 2 the canvas becomes 360x640 units. The frame after this gives the layout its chance
  // to write the new positions into the transforms.
  engine.Service<Screen>().SetSize(720, 1280);
  engine.RunFrames(1);
  // Read straight from the transform, as code that knows nothing of layout does.
  ExpectNear(glm::vec2(topBar.GetTransform().Position()), {360, 1280}, "top bar pivot");
  ExpectNear(topBar.WorldRect().size, {720, 160}, "top bar size");
}

// The game's screens: a canvas following the screen by a reference resolution, on an object
// under a plain node that also carries a RectTransform, with elements pinned to corners and
// edges inside. After every size change each element must sit where a screen built at that
// size puts it.
TEST_F(UiLayoutTest, ScreensFollowEverySizeChangeAsIfBuiltAtThatSize) {
  const Layout layouts[] = {
      {{0, 1}, {0, 1}, {0, 1}, {24, -24}, {420, 696}},             // counters, top left
      {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {320, 320}},  // stick, bottom centre
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},          // stretched over the screen
      {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 80}},               // bottom right
  };
  // Makes a complete screen and returns its root, for destroying it, with its elements in the
  // order of layouts, so that equal indexes in two builds mean the same element. The pointers are
  // valid while the root lives.
  auto build = [&] {
    SceneObject& node = engine.GetScene().CreateObject("UserInterface");
    SceneObject& screen = engine.GetScene().CreateObject("Screen", &node);
    screen.AddComponent<RectTransform>();
    auto& screenCanvas = screen.AddComponent<Canvas>();
    screenCanvas.SetReferenceResolution({1080, 1920});
    screenCanvas.SetMatchWidthOrHeight(0.5f);
    std::vector<RectTransform*> elements;
    for (const Layout& layout : layouts) elements.push_back(&AddElement(layout, &screen));
    return std::pair{&node, elements};
  };
  engine.Service<Screen>().SetSize(540, 960);
  const auto [node, followed] = build();
  engine.RunFrames(1);
  // Goes through landscape shapes, the reference size itself and back to the starting size, so an
  // error that builds up over the changes shows at the end.
  for (const glm::ivec2 size : {glm::ivec2(1000, 600), glm::ivec2(2000, 900),
                                glm::ivec2(1080, 1920), glm::ivec2(540, 960)}) {
    engine.Service<Screen>().SetSize(size.x, size.y);
    engine.RunFrames(1);
    // Built after the resize, so this copy has never known another size and can serve as the
    // expected result.
    const auto [freshNode, fresh] = build();
    for (size_t i = 0; i < fresh.size(); ++i) {
      const std::string what =
          std::to_string(size.x) + "x" + std::to_string(size.y) + ", element " + std::to_string(i);
      ExpectNear(followed[i]->WorldRect().min, fresh[i]->WorldRect().min, what + " min");
      ExpectNear(followed[i]->WorldRect().size, fresh[i]->WorldRect().size, what + " size");
    }
    // The copy goes before the next size change; the followed screen is the one that must live
    // through all of them.
    engine.GetScene().Destroy(*freshNode);
    engine.RunFrames(1);
  }
}

TEST_F(UiLayoutTest, ScreenPointsConvertToPointsInsideAnElement) {
  RectTransform& button = AddElement({{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
  SceneObject& cameraObject = engine.GetScene().CreateObject("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetMain(true);
  // An off-centre position, so that any use of the camera in the screen-space conversion would
  // change the result.
  cameraObject.GetTransform().SetPosition({3.0f, 2.0f, -10.0f});

  // On a screen-space canvas the camera makes no difference.
  const engine::Camera* cameras[] = {nullptr, &camera};
  for (const engine::Camera* used : cameras) {
    glm::vec2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {120, 90}, used, local));
    ExpectNear(local, {50, 25}, used ? "with camera" : "without camera");
  }
  // The first point is one pixel inside the top-right corner (220, 140), the second one pixel past
  // the right edge.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {219, 139}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {221, 100}, nullptr));
}

TEST_F(UiLayoutTest, ScreenPointsReachAnElementOutsideCanvasesThroughTheCamera) {
  SceneObject& cameraObject = engine.GetScene().CreateObject("camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // The board has no canvas above it, so a screen point becomes a ray from this camera that is met
  // with the board's plane.
  camera.SetFieldOfView(90.0f);
  SceneObject& boardObject = engine.GetScene().CreateObject("board");
  auto& board = boardObject.AddComponent<RectTransform>();
  boardObject.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});

  // At 10 units with a 90 degree view the screen is 2 * 10 high and 2 * 10 * 1080/1920 wide.
  glm::vec2 local;
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(board, {1080, 960}, &camera, local));
  ExpectNear(local, {5.625f, 0.0f}, "right edge of the screen");

  // Turned a quarter about y, the plane contains the ray through the screen centre, so there is no
  // single meeting point and the call reports false.
  boardObject.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(board, {540, 960}, &camera, local))
      << "seen edge-on";
  // The rotation is undone first, so that the failure below can come from the position alone.
  boardObject.GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
  boardObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(board, {540, 960}, &camera, local))
      << "behind the camera";
}

}  // namespace

namespace {

// Layout reads its relatives from a cache: moving an element or adding a parent element must
// still be seen on the next read.
TEST_F(UiLayoutTest, AnElementFollowsANewParentAndAParentElementAddedLater) {
  // Members not named keep their defaults. With a zero sizeDelta the element's size is simply its
  // parent rectangle's size, which shows which parent was used.
  const Layout stretched{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};
  RectTransform& element = AddElement(stretched);
  // This read is part of the test: it gives the cache a value that the following changes must
  // replace.
  ExpectNear(element.Size(), {540, 960}, "under the canvas");

  RectTransform& box = AddElement({.sizeDelta = {200, 100}});
  element.GetTransform().SetParent(&box.GetTransform(), false);
  ExpectNear(element.Size(), {200, 100}, "moved into the box");

  SceneObject& plain = engine.GetScene().CreateObject("plain", &canvasObject);
  element.GetTransform().SetParent(&plain.GetTransform(), false);
  ExpectNear(element.Size(), {540, 960}, "an object without an element passes the canvas on");
  // The element itself is not touched here. An ancestor gaining a component must be enough to
  // change the parent rectangle from the canvas to this object.
  plain.AddComponent<RectTransform>().SetSizeDelta({50, 40});
  ExpectNear(element.Size(), {50, 40}, "once it has one");
}

}  // namespace
