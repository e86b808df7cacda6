/*
 * Builds small canvases from JSON, asks the draw builder for a frame and checks the batches that
 * come out: their vertices, colours, texture keys, clip rectangles and order. A test loads a
 * scene, changes components through Find, and calls Draw, which appends into a new frame, so a
 * test can change something and draw again to compare. Screen-space results are in pixels with y
 * upwards, world-space results in world units. The helpers reduce a batch to its bounds or its
 * covered area, so that most checks need not know how the builder splits a shape into triangles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerQuery.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawBuilder.h"
#include "support/SceneFixture.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::Rect;
using engine::RenderFrame;
using engine::SceneObject;
using engine::UiBatch;

// Starts inside out, low at the largest float and high at the lowest, so the first vertex sets
// both corners. A batch without vertices leaves it that way, and any comparison with real corners
// then fails.
struct Bounds {
  glm::vec3 low{std::numeric_limits<float>::max()};
  glm::vec3 high{std::numeric_limits<float>::lowest()};
};

Bounds BoundsOf(const UiBatch& batch) {
  Bounds b;
  for (const auto& v : batch.vertices) {
    b.low = glm::min(b.low, v.position);
    b.high = glm::max(b.high, v.position);
  }
  return b;
}

// Area the triangles cover on screen, in square pixels (they never overlap here).
float AreaOf(const UiBatch& batch) {
  // Half the absolute cross product of two edges gives one triangle's area, so the winding does
  // not matter. Converting to vec2 drops z, which makes this a measure for flat screen-space
  // batches.
  float area = 0.0f;
  // Adding 2 to i, rather than subtracting from the size, keeps the unsigned comparison right for
  // an empty index list.
  for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const glm::vec2 a(batch.vertices[batch.indices[i]].position);
    const glm::vec2 b(batch.vertices[batch.indices[i + 1]].position);
    const glm::vec2 c(batch.vertices[batch.indices[i + 2]].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// The tolerance of 0.001 absorbs float rounding in the transforms; the label tells the two corners
// apart when a check fails.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A 1080x1920 screen under a canvas of scale 1: an element of 200x100 at the centre covers
// x 440..640, y 910..1010.
class UiDrawTest : public SceneFixture {
 protected:
  // The second pair is a size, not the far corner: 540 - 200 / 2 = 440 and 960 - 100 / 2 = 910
  // give the minimum.
  static constexpr Rect kCentre{{440.0f, 910.0f}, {200.0f, 100.0f}};

  // Nothing is carried over from one call to the next, so an empty list after a change means that
  // this draw produced nothing.
  RenderFrame Draw() {
    RenderFrame frame;
    engine::UiDrawBuilder::Append(frame);
    return frame;
  }

  // imageFields is pasted unquoted into the scene text, so it must be a complete JSON object; the
  // default is an empty one. The returned reference points into the loaded scene and must not be
  // used once that object is gone.
  Image& CentredImage(const std::string& imageFields = "{}") {
    Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "image", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
        {"type": "Image", "fields": )" +
         imageFields + "}]}]}");
    return *Find("image")->GetComponent<Image>();
  }

  // A sprite made from just a name and a pixel size, with no image file behind it. Its address
  // serves as the batch's texture key in the tests below.
  static std::shared_ptr<const engine::Sprite> MakeSprite(const std::string& name,
                                                          glm::ivec2 size = {64, 64}) {
    return std::make_shared<engine::Sprite>(name, size);
  }
};

// Checks area and bounds together, because neither is enough alone: a quarter taken from the wrong
// side has the right area, and a radial three quarters has the same bounds as the whole.
TEST_F(UiDrawTest, FillsCoverTheirShareOfTheRectangleFromTheirOrigin) {
  struct Case {
    std::string name;
    FillMethod method;
    // The number is read per method. In the cases below horizontal uses 0 for left and 1 for
    // right, vertical 0 for bottom and 1 for top, and radial 0 to 3 for bottom, right, top and
    // left.
    int origin;
    bool clockwise;
    float amount;
    // Expected covered bounds in the element's unit square, and the covered share of it.
    glm::vec2 low;
    glm::vec2 high;
    // Kept apart from the bounds since a radial cut need not fill them. The eighth from the right
    // is the triangle (0.5, 0.5), (1, 0.5), (1, 1): its box is a quarter of the square, its area
    // 0.125. The sweep is thus measured in the unit square, where 45 degrees meets the corner, and
    // not in the 200x100 pixels.
    float share;
  } const cases[] = {
      {"whole", FillMethod::None, 0, true, 0.3f, {0, 0}, {1, 1}, 1.0f},
      {"horizontal half from the left",
       FillMethod::Horizontal,
       0,
       true,
       0.5f,
       {0, 0},
       {0.5f, 1},
       0.5f},
      {"horizontal quarter from the right",
       FillMethod::Horizontal,
       1,
       true,
       0.25f,
       {0.75f, 0},
       {1, 1},
       0.25f},
      {"vertical 0.3 from the bottom",
       FillMethod::Vertical,
       0,
       true,
       0.3f,
       {0, 0},
       {1, 0.3f},
       0.3f},
      {"vertical 0.3 from the top", FillMethod::Vertical, 1, true, 0.3f, {0, 0.7f}, {1, 1}, 0.3f},
      {"radial quarter from the top, clockwise",
       FillMethod::Radial360,
       2,
       true,
       0.25f,
       {0.5f, 0.5f},
       {1, 1},
       0.25f},
      {"radial quarter from the top, counter-clockwise",
       FillMethod::Radial360,
       2,
       false,
       0.25f,
       {0, 0.5f},
       {0.5f, 1},
       0.25f},
      {"radial half from the bottom, clockwise",
       FillMethod::Radial360,
       0,
       true,
       0.5f,
       {0, 0},
       {0.5f, 1},
       0.5f},
      {"radial eighth from the right, counter-clockwise",
       FillMethod::Radial360,
       1,
       false,
       0.125f,
       {0.5f, 0.5f},
       {1, 1},
       0.125f},
      {"radial three quarters from the left, clockwise",
       FillMethod::Radial360,
       3,
       true,
       0.75f,
       {0, 0},
       {1, 1},
       0.75f},
      {"radial whole", FillMethod::Radial360, 0, true, 1.0f, {0, 0}, {1, 1}, 1.0f},
  };
  // One image serves every case, so all four fill settings are written each time; a setting left
  // out would leak in from the case before.
  Image& image = CentredImage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    const RenderFrame frame = Draw();
    ASSERT_EQ(frame.ui.size(), 1u);
    const UiBatch& batch = frame.ui[0];
    // The whole is 20000 square pixels, so a quarter must give 5000. Half a square pixel of slack
    // covers the rounding summed over the triangles.
    EXPECT_NEAR(AreaOf(batch), c.share * kCentre.size.x * kCentre.size.y, 0.5f);
    const Bounds b = BoundsOf(batch);
    // For 0.3 from the top the low corner is 910 + 0.7 * 100 = 980, and the high corner stays at
    // 1010.
    ExpectNear(b.low, glm::vec3(kCentre.min + c.low * kCentre.size, 0.0f), "low corner");
    ExpectNear(b.high, glm::vec3(kCentre.min + c.high * kCentre.size, 0.0f), "high corner");
    // The sprite is cut, never squeezed: each point samples the sprite where it lies.
    for (const auto& v : batch.vertices) {
      // Undoes the placement: a vertex at x = 540 lies at (540 - 440) / 200 = 0.5 and must carry u
      // = 0.5. If the sprite were squeezed into the filled part, the right edge of a half fill
      // would carry 1 instead.
      const glm::vec2 unit = (glm::vec2(v.position) - kCentre.min) / kCentre.size;
      EXPECT_NEAR(v.uv.x, unit.x, 1e-4f);
      EXPECT_NEAR(v.uv.y, unit.y, 1e-4f);
    }
  }
  // The method has to be one that cuts, because None ignores the amount, as the first case shows
  // with 0.3 and a full rectangle.
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillAmount(0.0f);
  EXPECT_TRUE(Draw().ui.empty()) << "an empty fill draws nothing";
}

TEST_F(UiDrawTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  Image& image = CentredImage(R"({"preserveAspect": true})");
  image.SetSprite(MakeSprite("square"));
  // The 64x64 sprite grows by the smaller ratio, min(200 / 64, 100 / 64) = 1.5625, to 100x100. The
  // 100 pixels left over in width are split by the centred pivot, so x starts at 440 + 50 = 490.
  const Bounds b = BoundsOf(Draw().ui.at(0));
  // A square sprite in a 200x100 rectangle with a centred pivot: 100x100 in the middle.
  ExpectNear(b.low, {490, 910, 0}, "low corner");
  ExpectNear(b.high, {590, 1010, 0}, "high corner");
}

// The drawing order is depth first: panel, a, b, photo, c, d. Only neighbours in that order can
// merge.
TEST_F(UiDrawTest, ConsecutiveQuadsShareABatchUntilTextureOrClipChanges) {
  Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "panel", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
      {"name": "a", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "b", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "photo", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]},
    {"name": "c", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "d", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  // The shared pointers stay in scope for the whole test, so the addresses compared below remain
  // distinct and valid.
  const auto frameSprite = MakeSprite("frame");
  const auto iconSprite = MakeSprite("icon");
  const auto photo = std::make_shared<engine::Texture>("photo", glm::ivec2(8, 8));
  for (const char* name : {"panel", "a", "b", "c"})
    Find(name)->GetComponent<Image>()->SetSprite(frameSprite);
  Find("d")->GetComponent<Image>()->SetSprite(iconSprite);
  Find("photo")->GetComponent<engine::RawImage>()->SetTexture(photo);

  const RenderFrame frame = Draw();
  ASSERT_EQ(frame.ui.size(), 4u);
  // The frame sprite appears twice: c uses the same sprite as the panel, but the photo lies
  // between them. Joining c to the first batch would draw it below the photo.
  const void* expected[] = {frameSprite.get(), photo.get(), frameSprite.get(), iconSprite.get()};
  const size_t quads[] = {3, 1, 1, 1};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frame.ui[i].texture.Key(), expected[i]);
    // A plain quad is 4 vertices and 6 indices, so the panel with a and b makes 12 and 18.
    EXPECT_EQ(frame.ui[i].vertices.size(), 4 * quads[i]);
    EXPECT_EQ(frame.ui[i].indices.size(), 6 * quads[i]);
    EXPECT_FALSE(frame.ui[i].worldSpace);
    EXPECT_FALSE(frame.ui[i].clip);
  }
  // Indices count from the start of their own batch, so after merging three quads they must still
  // stay below 12.
  for (uint32_t index : frame.ui[0].indices) EXPECT_LT(index, frame.ui[0].vertices.size());
}

// The list's rectangle is at (100, 200) with size 300x400. Its own image is drawn unclipped, while
// everything below it in the tree is cut to that rectangle, nested children included.
TEST_F(UiDrawTest, AScrollViewClipsWhatIsInsideItsViewport) {
  Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "list", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                           "anchoredPosition": [100, 200], "sizeDelta": [300, 400]}},
      {"type": "Image"}, {"type": "ScrollRect", "fields": {"content": {"ref": "content"}}}],
     "children": [
      {"name": "content", "id": "content", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 1200]}}], "children": [
        {"name": "row", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
          {"name": "label", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]},
    {"name": "after", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  const RenderFrame frame = Draw();
  // No image here has a sprite, so the clip is the sole reason for a split: list, then row with
  // label, then the sibling.
  ASSERT_EQ(frame.ui.size(), 3u);
  EXPECT_FALSE(frame.ui[0].clip) << "the viewport's own background";
  ASSERT_TRUE(frame.ui[1].clip);
  // The clip holds the corner and then the size, x, y, width, height; it does not hold two
  // corners.
  EXPECT_EQ(*frame.ui[1].clip, glm::vec4(100, 200, 300, 400));
  EXPECT_EQ(frame.ui[1].vertices.size(), 8u) << "row and label share the clip";
  EXPECT_FALSE(frame.ui[2].clip) << "a sibling after the scroll view";

  // With the component off the four images agree in texture and clip, so they fall into a single
  // batch.
  Find("list")->GetComponent<engine::ScrollRect>()->SetEnabled(false);
  const RenderFrame unclipped = Draw();
  ASSERT_EQ(unclipped.ui.size(), 1u) << "a switched-off scroll view clips nothing";
  EXPECT_FALSE(unclipped.ui[0].clip);
}

// Screens are canvases that the game switches off and on; the one made later stays on top.
TEST_F(UiDrawTest, CanvasesDrawInTheOrderTheyWereMadeWhileTheyAreOn) {
  std::vector<const void*> sprites;
  for (const std::string name : {"back", "front"}) {
    // Load returns the root it created, which lets the image be reached through that canvas's
    // first child; Find by name would be ambiguous, as both screens call their child "image".
    engine::SceneObject& screen = Load(R"({"name": ")" + name + R"(", "components": [
      {"type": "Canvas"}], "children": [
      {"name": "image", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    const auto sprite = MakeSprite(name);
    screen.GetTransform().GetChild(0)->GetSceneObject().GetComponent<Image>()->SetSprite(sprite);
    sprites.push_back(sprite.get());
  }
  // Draws afresh on each call and lists the texture keys from bottom to top. The two sprites
  // differ, so the canvases cannot merge and there is one key for each visible screen.
  const auto drawn = [this] {
    std::vector<const void*> textures;
    for (const auto& batch : Draw().ui) textures.push_back(batch.texture.Key());
    return textures;
  };
  EXPECT_EQ(drawn(), sprites);
  // Both ways of hiding a screen are covered: here the whole object is made inactive, and further
  // down just the Canvas component is disabled.
  Find("back")->SetActive(false);
  EXPECT_EQ(drawn(), std::vector<const void*>{sprites[1]});
  Find("back")->SetActive(true);
  EXPECT_EQ(drawn(), sprites) << "switched on again, the older screen is still below";
  Find("front")->GetComponent<engine::Canvas>()->SetEnabled(false);
  EXPECT_EQ(drawn(), std::vector<const void*>{sprites[0]});
}

// Covers an inactive object, an inactive parent, a disabled component and zero alpha on an image,
// a raw image and a text.
TEST_F(UiDrawTest, HiddenThingsDrawNothing) {
  Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "shown", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [-300, 0]}}, {"type": "Image"}]},
    {"name": "inactive", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "parent off", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"name": "child", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "disabled", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "transparent", "components": [{"type": "RectTransform"},
      {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
      {"type": "RawImage", "fields": {"color": [1, 0, 0, 0]}}]},
    {"name": "invisible text", "components": [{"type": "RectTransform"},
      {"type": "Text", "fields": {"text": "boo", "color": [1, 1, 1, 0]}}]}]})");
  Find("disabled")->GetComponent<Image>()->SetEnabled(false);
  const RenderFrame frame = Draw();
  ASSERT_EQ(frame.ui.size(), 1u);
  // The batch count alone would miss a hidden image, since it could join the visible one's batch.
  // Four vertices prove that there is a single quad.
  ASSERT_EQ(frame.ui[0].vertices.size(), 4u);
  // The centre 540 moved by -300, less half the width of 100, is 190. The hidden elements were not
  // moved and would start at 490.
  EXPECT_NEAR(BoundsOf(frame.ui[0]).low.x, 190.0f, 1e-3f) << "only 'shown' is drawn";

  Find("canvas")->SetActive(false);
  EXPECT_TRUE(Draw().ui.empty());
}

// The drawn colour is the image's colour times the button's state colour, component by component.
TEST_F(UiDrawTest, AButtonTintsItsImageWithItsStateColour) {
  Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "button", "components": [{"type": "RectTransform"},
      {"type": "Image", "fields": {"color": [1, 0.5, 0.25, 1]}},
      {"type": "Button", "fields": {"colors": {"normalColor": [0.5, 1, 1, 1],
                                               "disabledColor": [0.5, 0.5, 0.5, 0.5]}}}]}]})");
  auto& button = *Find("button")->GetComponent<engine::Button>();
  // (1, 0.5, 0.25, 1) times (0.5, 1, 1, 1). The factors are sums of powers of two, so exact
  // comparison is sound.
  EXPECT_EQ(Draw().ui.at(0).vertices[0].color, glm::vec4(0.5f, 0.5f, 0.25f, 1.0f));
  button.SetInteractable(false);
  // The tint starts again from the image's own colour: red is 1 * 0.5 = 0.5. Tinting the already
  // tinted value would give 0.25.
  EXPECT_EQ(Draw().ui.at(0).vertices[0].color, glm::vec4(0.5f, 0.25f, 0.125f, 0.5f));
}

// Plates in the world never write depth, so the one drawn last shows on top wherever they
// overlap: the nearer is drawn after the farther, whatever order they were made in, and the
// screen's canvas keeps its own place.
TEST_F(UiDrawTest, WorldSpacePlatesDrawFromTheFarthestToTheNearest) {
  // The sort needs a viewpoint, so the scene gets a main camera before the plates.
  Scene().CreateObject("Camera").AddComponent<engine::Camera>().SetMain(true);
  for (const char* plate : {"near", "far", "middle"}) {
    const float z = std::string(plate) == "near" ? 2.0f : std::string(plate) == "far" ? 9.0f : 5.0f;
    // Depth is written into the red channel, 0.2, 0.5 or 0.9, so that a quad can be recognised
    // after batching.
    const float red = z / 10.0f;
    Load(R"({"name": ")" + std::string(plate) + R"(", "transform": {"position": [0, 0, )" +
         std::to_string(z) + R"(], "scale": [0.01, 0.01, 0.01]},
      "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace", "size": [100, 100]}},
                     {"type": "RectTransform"}, {"type": "Image", "fields": {"color": [)" +
         std::to_string(red) + R"(, 0, 0, 1]}}]})");
  }
  const RenderFrame frame = Draw();
  std::vector<float> order;
  // The plates share texture and clip and may end up in one batch or several, so this reads one
  // vertex per quad instead of counting batches.
  for (const UiBatch& batch : frame.ui)
    for (size_t i = 0; i < batch.vertices.size(); i += 4)
      order.push_back(batch.vertices[i].color.r);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_NEAR(order[0], 0.9f, 1e-3f) << "the farthest first";
  EXPECT_NEAR(order[1], 0.5f, 1e-3f);
  EXPECT_NEAR(order[2], 0.2f, 1e-3f) << "the nearest last";
}

TEST_F(UiDrawTest, AWorldSpaceCanvasIsPlacedByItsTransformInWorldUnits) {
  // 200x100 canvas units at a hundredth of a unit each: a 2x1 bubble centred at (1, 2, 3),
  // turned a quarter about z so that it stands 1 wide and 2 tall.
  Load(R"({"name": "bubble", "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90],
                                           "scale": [0.01, 0.01, 0.01]},
    "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace", "size": [200, 100]}}],
    "children": [
      {"name": "back", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image"}, {"type": "Button"}]},
      {"name": "tail", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1],
                                             "sizeDelta": [20, 30]}},
        {"type": "RawImage"}]}]})");
  // A texture of its own keeps the tail out of the back's batch, so the two can be measured
  // separately.
  Find("tail")->GetComponent<engine::RawImage>()->SetTexture(
      std::make_shared<engine::Texture>("tail", glm::ivec2(4, 4)));
  const RenderFrame frame = Draw();
  ASSERT_EQ(frame.ui.size(), 2u);
  for (const UiBatch& batch : frame.ui) EXPECT_TRUE(batch.worldSpace);
  const Bounds back = BoundsOf(frame.ui[0]);
  ExpectNear(back.low, {0.5f, 1.0f, 3.0f}, "back low");
  ExpectNear(back.high, {1.5f, 3.0f, 3.0f}, "back high");
  // Below the canvas's bottom edge, which the quarter turn puts on the +x side.
  const Bounds tail = BoundsOf(frame.ui[1]);
  // The tail hangs from the bottom edge: x -10..10 and y -80..-50 in canvas units. A quarter turn
  // maps (x, y) to (-y, x), giving x 50..80 and y -10..10; scaled by 0.01 and moved by (1, 2) that
  // is x 1.5..1.8 and y 1.9..2.1.
  ExpectNear(tail.low, {1.5f, 1.9f, 3.0f}, "tail low");
  ExpectNear(tail.high, {1.8f, 2.1f, 3.0f}, "tail high");

  // The pointer only ever meets screen-space interface: (1, 2) is inside the bubble's world
  // rectangle, yet no screen point is over it.
  EXPECT_FALSE(engine::PointerQuery::IsOverInterface(Scene(), {1.0f, 2.0f}));
  // The back carries a Button and would be a target on a screen-space canvas, so a null result
  // shows that world-space canvases are left out.
  EXPECT_EQ(engine::PointerEvents::TargetUnder(Scene(), {1.0f, 2.0f}), nullptr);
}

TEST_F(UiDrawTest, AWorldSpaceScrollViewClipsToItsProjectionThroughTheMainCamera) {
  // An orthographic camera 10 units tall on a 1920-pixel-high screen: 192 pixels a unit.
  Load(R"({"name": "camera", "transform": {"position": [0, 0, -10]}, "components": [
    {"type": "Camera", "fields": {"isMain": true, "projection": "Orthographic",
                                  "orthographicSize": 5}}]})");
  // The list stretches over a canvas of 200x200 units at 0.01, which is a 2x2 square around the
  // world origin.
  Load(R"({"name": "board", "transform": {"scale": [0.01, 0.01, 0.01]},
    "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace", "size": [200, 200]}}],
    "children": [{"name": "list", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "ScrollRect", "fields": {"content": {"ref": "row"}}}],
      "children": [{"name": "row", "id": "row", "components": [
        {"type": "RectTransform"}, {"type": "Image"}]}]}]})");
  const RenderFrame frame = Draw();
  ASSERT_EQ(frame.ui.size(), 1u);
  ASSERT_TRUE(frame.ui[0].clip);
  const glm::vec4 clip = *frame.ui[0].clip;
  // The origin projects to the screen centre (540, 960). One unit to each side is 192 pixels, so
  // the clip starts at (348, 768) and is 2 * 192 = 384 wide and high.
  EXPECT_NEAR(clip.x, 540 - 192, 0.5f);
  EXPECT_NEAR(clip.y, 960 - 192, 0.5f);
  EXPECT_NEAR(clip.z, 384, 0.5f);
  EXPECT_NEAR(clip.w, 384, 0.5f);

  // The image itself must still be drawn: at(0) throws if the frame has no batch.
  Find("camera")->SetActive(false);
  EXPECT_FALSE(Draw().ui.at(0).clip) << "with no camera there is no screen to clip on";
}

}  // namespace
