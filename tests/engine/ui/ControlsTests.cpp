/*
 * Builds small interfaces from JSON under a canvas, acts on them through setters or simulated
 * pointer events, and checks the results as world rectangles in pixels. The slider, scrollbar and
 * grid tests load their template in the test body; the paging tests share a fixture that loads the
 * view before each test and records its page changes. Pointer events act at once, while gliding,
 * spinning and grid layout need frames, so those tests step the scene before they measure. Since y
 * grows upwards, a rectangle's min is its lower left corner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Spin.h"
#include "support/SceneFixture.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;

// Controls on a 1000x1000 screen-space canvas of scale 1, so world units are screen pixels and
// the canvas's centre is (500, 500).
class ControlsTest : public SceneFixture {
 protected:
  // Set in the constructor rather than in SetUp, so the size is already in place when a derived
  // fixture's member initialisers load a canvas, as PagedViewTest's do.
  ControlsTest() { engine::Screen::Current().SetSize(1000, 1000); }

  // Loads the children JSON under a fresh canvas and gives the named object.
  SceneObject& OnCanvas(const std::string& children, const std::string& name) {
    // The text is spliced between the array's brackets, so it must be one JSON object or several
    // separated by commas.
    Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [)" + children +
         "]}");
    SceneObject* found = Find(name);
    EXPECT_TRUE(found) << name;
    return *found;
  }
  // The object must have a RectTransform, because the component is used without a check.
  static engine::Rect WorldRectOf(const SceneObject& object) {
    return object.GetComponent<RectTransform>()->WorldRect();
  }
};

// A 200x20 track centred on the screen (x from 400 to 600), with a fill and a 10 px handle.
constexpr const char* kSlider = R"({"name": "slider", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 20]}},
    {"type": "Slider", "fields": {"fillRect": {"ref": "fill"}, "handleRect": {"ref": "handle"},
      "minValue": 10, "maxValue": 20, "value": 15, "direction": "%DIR%"}}],
  "children": [
    {"id": "fill", "name": "fill", "components": [{"type": "RectTransform",
      "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}}]},
    {"id": "handle", "name": "handle", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [10, 10]}}]}]})";

// Swaps the first %DIR% for the direction; 5 is the length of that placeholder, and the names put
// in its place may be longer.
std::string SliderGoing(const std::string& direction) {
  std::string json = kSlider;
  json.replace(json.find("%DIR%"), 5, direction);
  return json;
}

// The fill's length is the value's share of the range times the track: 12 in 10..20 is 0.2, and
// 0.2 of 200 px is 40 px. That gives 400 to 440 from the left, or 560 to 600 when the slider runs
// from the right. The handle's centre sits on the moving edge of the fill.
TEST_F(ControlsTest, SliderFillAndHandleFollowTheValueInItsDirection) {
  struct Case {
    const char* direction;
    float value;
    float fillLow, fillHigh;  // the fill's extent across, in pixels
    float handleCentre;
  };
  const Case cases[] = {
      {"LeftToRight", 15, 400, 500, 500},  // as the template left it
      {"LeftToRight", 12, 400, 440, 440},
      {"LeftToRight", 99, 400, 600, 600},  // clamped to the top of the range
      {"RightToLeft", 12, 560, 600, 560},
      {"RightToLeft", -3, 600, 600, 600},  // clamped to the bottom: an empty fill at the start
  };
  for (const Case& c : cases) {
    SceneObject& object = OnCanvas(SliderGoing(c.direction), "slider");
    auto& slider = *object.GetComponent<engine::Slider>();
    // 15 is the template's own value, so that row makes no call and checks the layout that loading
    // alone produces.
    if (c.value != 15) slider.SetValue(c.value);
    const engine::Rect fill = WorldRectOf(*Find("fill"));
    EXPECT_NEAR(fill.min.x, c.fillLow, 1e-3f) << c.direction << " " << c.value;
    EXPECT_NEAR(fill.Max().x, c.fillHigh, 1e-3f) << c.direction << " " << c.value;
    EXPECT_NEAR(fill.size.y, 20.0f, 1e-3f) << "the fill keeps its height: the track's";
    const engine::Rect handle = WorldRectOf(*Find("handle"));
    EXPECT_NEAR(handle.min.x + handle.size.x * 0.5f, c.handleCentre, 1e-3f) << c.direction;
    EXPECT_NEAR(handle.size.x, 10.0f, 1e-3f) << "the handle keeps its size";
    // Each row loads objects with the same names, so the old canvas is destroyed and a frame run
    // before the next row looks them up.
    Scene().Destroy(*Find("canvas"));
    Step();
  }
}

// Five of these calls could notify, but just three values are expected: a call that leaves the
// value as it was stays silent, and the listener receives the value after rounding and clamping,
// not the one passed in.
TEST_F(ControlsTest, SliderValueIsConstrainedAndEachChangeIsHeardOnce) {
  auto& slider = *OnCanvas(SliderGoing("LeftToRight"), "slider").GetComponent<engine::Slider>();
  std::vector<float> heard;
  slider.OnValueChanged.Add([&](float value) { heard.push_back(value); });

  slider.SetValue(15.0f);  // no change
  // 15 is already whole, so switching rounding on changes nothing and adds nothing to the list.
  slider.SetWholeNumbers(true);
  slider.SetValue(12.4f);
  // Not-a-number lands on the minimum, which is the 10 in the list; left alone it would compare
  // unequal to everything, itself included.
  slider.SetValue(std::nanf(""));
  // 0.75 of the range is 10 + 0.75 * 10 = 17.5, which whole numbers turn into 18.
  slider.SetNormalizedValue(0.75f);
  slider.SetValueWithoutNotify(19.0f);
  EXPECT_EQ(heard, (std::vector<float>{12.0f, 10.0f, 18.0f}));
  EXPECT_EQ(slider.Value(), 19.0f);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.9f);

  // The value stood at 19, so the new maximum of 5 takes its place.
  slider.SetRange(0.0f, 5.0f);
  EXPECT_EQ(slider.Value(), 5.0f) << "a narrower range pulls the value in";
}

TEST_F(ControlsTest, PressingAndDraggingASliderSetsTheValueUnderThePointer) {
  SceneObject& object = OnCanvas(SliderGoing("LeftToRight"), "slider");
  auto& slider = *object.GetComponent<engine::Slider>();
  // The press alone moves the value, without a drag: x = 450 is 50 px into the 200 px track, a
  // quarter of the range, so 10 + 2.5 = 12.5.
  engine::PointerEvents::Press(object, {450, 500});
  EXPECT_FLOAT_EQ(slider.Value(), 12.5f);
  // A drag names no object; it goes to whatever the last press took hold of.
  engine::PointerEvents::Drag({700, 500});
  EXPECT_FLOAT_EQ(slider.Value(), 20.0f) << "beyond the track is its end";
  engine::PointerEvents::Release(object, {700, 500});

  slider.SetInteractable(false);
  // x = 400 is the start of the track and would give 10, so a value still at 20 shows that the
  // press had no effect.
  engine::PointerEvents::Press(object, {400, 500});
  EXPECT_FLOAT_EQ(slider.Value(), 20.0f) << "a switched-off slider ignores the pointer";
}

// A 20x200 bar upright in the middle of the screen (y from 400 to 600).
constexpr const char* kScrollbar = R"({"name": "bar", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [20, 200]}},
    {"type": "Scrollbar", "fields": {"handleRect": {"ref": "handle"}, "direction": "BottomToTop",
      "size": 0.25}}],
  "children": [{"id": "handle", "name": "handle", "components": [{"type": "RectTransform"}]}]})";

// The handle takes a quarter of the 200 px bar, 50 px, which leaves 150 px of travel. A value of
// 0.5 therefore puts its bottom at 400 + 75 = 475, and a value of 1 at 550, where its top meets
// the end of the bar.
TEST_F(ControlsTest, ScrollbarHandleCoversItsShareAndTravelsWithTheValue) {
  SceneObject& object = OnCanvas(kScrollbar, "bar");
  auto& bar = *object.GetComponent<engine::Scrollbar>();
  const std::pair<float, float> cases[] = {{0.0f, 400.0f}, {1.0f, 550.0f}, {0.5f, 475.0f}};
  for (const auto& [value, bottom] : cases) {
    bar.SetValue(value);
    const engine::Rect handle = WorldRectOf(*Find("handle"));
    EXPECT_NEAR(handle.min.y, bottom, 1e-3f) << value;
    EXPECT_NEAR(handle.size.y, 50.0f, 1e-3f) << value;
  }

  bar.SetNumberOfSteps(3);
  // Three steps lie 1 / (3 - 1) = 0.5 apart, and 0.3 is nearer to 0.5 than to 0.
  bar.SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar.Value(), 0.5f) << "three stops: 0, 0.5 and 1";

  // Zero steps makes the value continuous again before the pointer is tried.
  bar.SetNumberOfSteps(0);
  engine::PointerEvents::Press(object, {500, 425});  // the handle's centre goes as low as it can
  EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
  // The handle's centre can run from 425 to 575, so y = 500 gives (500 - 425) / 150 = 0.5.
  engine::PointerEvents::Drag({500, 500});
  EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
}

// A 200x100 viewport (x from 400 to 600) whose content holds three pages, the first with a
// button on it, with two dots for the first two pages.
constexpr const char* kPagedView = R"({"name": "view", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
    {"type": "Image"},
    {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "vertical": false}},
    {"type": "ScrollSnap", "fields": {"pageSelectionContainer": {"ref": "dots"},
      "dotColor": [0, 0, 0, 1], "selectedDotColor": [1, 1, 1, 1]}}],
  "children": [
    {"id": "content", "name": "content", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1],
        "pivot": [0, 0.5], "sizeDelta": [10, 0]}}],
     "children": [
       {"name": "page0", "components": [{"type": "RectTransform"}], "children": [
         {"name": "tile", "components": [{"type": "RectTransform"}, {"type": "Image"},
           {"type": "Button"}]}]},
       {"name": "page1", "components": [{"type": "RectTransform"}]},
       {"name": "page2", "components": [{"type": "RectTransform"}]}]},
    {"id": "dots", "name": "dots", "children": [
      {"name": "dot0", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "dot1", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

// Loads the paged view for every test and runs its first frame, so each test begins on page 0 with
// the pages laid out.
class PagedViewTest : public ControlsTest {
 protected:
  void SetUp() override {
    // Listening starts before the first frame, so a page change announced while starting would
    // also be recorded. The tests that expect just {2} rely on there being none.
    snap.OnPageChanged.Add([this](int page) { pagesHeard.push_back(page); });
    Step();  // the snap lays its pages out when it starts
  }
  // 400 when page 0 fills the viewport and 200 less for each page after it, so page 1 is at 200
  // and page 2 at 0.
  float ContentLeft() const { return WorldRectOf(*Find("content")).min.x; }
  // Press on the view, drag by dx and let go.
  void Swipe(float dx) {
    engine::PointerEvents::Press(view, {500, 500});
    engine::PointerEvents::Drag({500 + dx, 500});
    engine::PointerEvents::Release(view, {500 + dx, 500});
  }

  // Members are initialised in the order they are declared, so view has to stay above snap, which
  // is read from it.
  SceneObject& view = OnCanvas(kPagedView, "view");
  engine::ScrollSnap& snap = *view.GetComponent<engine::ScrollSnap>();
  std::vector<int> pagesHeard;
};

// The current page changes as soon as it is asked for, while the content takes several frames to
// arrive, so the number and the position are checked separately.
TEST_F(PagedViewTest, PagesLieSideBySideAndTheViewGlidesToTheOneAsked) {
  ASSERT_EQ(snap.PageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const engine::Rect page = WorldRectOf(*Find("page" + std::to_string(i)));
    EXPECT_NEAR(page.min.x, 400.0f + 200.0f * static_cast<float>(i), 1e-3f) << i;
    EXPECT_NEAR(page.size.x, 200.0f, 1e-3f) << i;
  }
  // Dot 0 has the selected colour from the start, before any page has been asked for.
  EXPECT_EQ(Find("dot0")->GetComponent<engine::Image>()->GetColor(), (engine::Color{1, 1, 1, 1}));

  snap.GoToPage(2);
  EXPECT_EQ(snap.CurrentPage(), 2);
  EXPECT_EQ(pagesHeard, std::vector<int>{2});
  Step();
  EXPECT_LT(ContentLeft(), 400.0f) << "on its way";
  EXPECT_GT(ContentLeft(), 0.0f);
  StepUntil([&] { return !snap.IsSnapping(); }, 120);
  EXPECT_NEAR(ContentLeft(), 0.0f, 1e-3f) << "page 2 fills the viewport";
  // There are two dots for three pages, so on page 2 the first dot goes back to the plain colour
  // and no dot stands for the page itself.
  EXPECT_EQ(Find("dot0")->GetComponent<engine::Image>()->GetColor(), (engine::Color{0, 0, 0, 1}));

  // 7 is clamped to page 2, which is already current, so the listener is not called a second time.
  snap.GoToPage(7, true);
  EXPECT_EQ(snap.CurrentPage(), 2) << "clamped to the pages there are";
  EXPECT_EQ(pagesHeard, std::vector<int>{2});
}

TEST_F(PagedViewTest, ASwipeTurnsOnePageAShortDragSnapsBack) {
  struct Case {
    float dx;
    int page;
  };
  // From page 0: a short drag returns, a longer one turns a page, a drag past most of a page
  // lands on the nearest, and dragging back before the first page stays there.
  const Case cases[] = {{-30, 0}, {-80, 1}, {-350, 3 - 1}, {+30, 2}, {+500, 0}, {+80, 0}};
  // The rows share one view, so each starts on the page where the row before ended. The -350 drag
  // starts on page 1 with the content at 200 and pulls it towards -150, past page 2's place at 0,
  // so it ends on page 2. The +30 after it is too short to leave that page, and the +500 goes back
  // over both pages to page 0.
  for (const Case& c : cases) {
    Swipe(c.dx);
    EXPECT_EQ(snap.CurrentPage(), c.page) << c.dx;
    // The glide has to finish before the next row, or that swipe would start from a position
    // between two pages.
    StepUntil([&] { return !snap.IsSnapping(); }, 240);
    EXPECT_NEAR(ContentLeft(), 400.0f - 200.0f * static_cast<float>(c.page), 1e-2f) << c.dx;
  }
}

// The button and the view both want this press. The button holds it while the pointer stays close,
// and the view takes it over once the drag grows long enough, which also cancels the click.
TEST_F(PagedViewTest, ADragThatStartsOnAButtonPagesTheViewAndClicksNothing) {
  SceneObject& tile = *Find("tile");
  int clicks = 0;
  tile.GetComponent<engine::Button>()->AddClickListener([&] { ++clicks; });

  engine::PointerEvents::Press(tile, {500, 500});
  engine::PointerEvents::Drag({495, 500});  // within the threshold: still the button's
  engine::PointerEvents::Release(tile, {495, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(snap.CurrentPage(), 0);

  engine::PointerEvents::Press(tile, {500, 500});
  engine::PointerEvents::Drag({495, 500});
  // 80 px from the press in all, the same distance that turns a page in the swipe test.
  engine::PointerEvents::Drag({420, 500});
  EXPECT_EQ(engine::PointerEvents::Current().Pressed(), &view) << "the view took the drag";
  EXPECT_LT(ContentLeft(), 400.0f) << "and moves with it from the press";
  engine::PointerEvents::Release(tile, {420, 500});
  EXPECT_EQ(clicks, 1) << "no click after a drag";
  EXPECT_EQ(snap.CurrentPage(), 1);
}

TEST_F(PagedViewTest, NoDraggingWhileTheScrollViewIsOff) {
  view.GetComponent<engine::ScrollRect>()->SetEnabled(false);
  // 150 px is more than enough to turn a page while the view is on, so staying on page 0 comes
  // from the disabled ScrollRect; the ScrollSnap itself is still enabled.
  Swipe(-150);
  // Gives a glide time to show, in case the swipe had started one.
  Step(30);
  EXPECT_EQ(snap.CurrentPage(), 0);
  EXPECT_NEAR(ContentLeft(), 400.0f, 1e-3f);
}

TEST_F(PagedViewTest, ReinitTakesUpPagesAddedOrRemoved) {
  // Starts on the last page, so that removing pages leaves the current index, 2, outside the one
  // page that remains.
  snap.GoToPage(2, true);
  Scene().Destroy(*Find("page2"));
  Scene().Destroy(*Find("page1"));
  Step();
  snap.Reinit();
  EXPECT_EQ(snap.PageCount(), 1);
  EXPECT_EQ(snap.CurrentPage(), 0) << "the current page went away";
  // Checked without a frame in between: Reinit puts the content in place at once and doesn't glide
  // there.
  EXPECT_NEAR(ContentLeft(), 400.0f, 1e-3f);
}

TEST_F(ControlsTest, SpinTurnsAboutItsAxisAtItsSpeed) {
  SceneObject& object = OnCanvas(
      R"({"name": "model", "components": [{"type": "Spin", "fields": {"speed": 90}}]})", "model");
  // 60 steps of 1/60 s at 90 degrees a second make 90 degrees, which turns +z into +x about the y
  // axis. The JSON gives no axis, so this also pins the default.
  Step(60, 1.0f / 60.0f);
  const glm::vec3 forward = object.GetTransform().LocalRotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f) << "a quarter turn about up after a second";
  EXPECT_NEAR(forward.z, 0.0f, 1e-3f);

  // A zero vector has no direction to normalise. The exact comparison below would also fail on a
  // rotation that had turned into not-a-number.
  object.GetComponent<engine::Spin>()->SetAxis(glm::vec3(0.0f));
  const glm::quat before = object.GetTransform().LocalRotation();
  Step(10);
  EXPECT_EQ(object.GetTransform().LocalRotation(), before) << "no axis, no turn";
}

// A 330 wide grid (x from 335 to 665, top at 600) of 100x50 cells 10 apart, inside a padding
// of 5 on the left and 20 on top.
constexpr const char* kGrid = R"({"name": "grid", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [330, 200]}},
    {"type": "GridLayoutGroup", "fields": {"cellSize": [100, 50], "spacing": [10, 10],
      "padding": [5, 0, 20, 0]}}],
  "children": [
    {"name": "c0", "components": [{"type": "RectTransform", "fields": {"pivot": [0, 0]}}]},
    {"name": "c1", "components": [{"type": "RectTransform"}]},
    {"name": "hidden", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "c2", "components": [{"type": "RectTransform"}]},
    {"name": "c3", "components": [{"type": "RectTransform"}]}]})";

// The inactive child takes no cell, so c2 follows c1 directly. The first row's bottom is 600 - 20
// - 50 = 530 and each later row is 60 lower. c0 has its pivot in a corner, which shows that
// placing a cell allows for the pivot.
TEST_F(ControlsTest, GridPlacesActiveCellsInRowsAndFollowsItsChildren) {
  SceneObject& object = OnCanvas(kGrid, "grid");
  auto& grid = *object.GetComponent<engine::GridLayoutGroup>();
  Step();
  EXPECT_EQ(grid.Columns(), 3) << "three cells of 100 and two gaps of 10 fit in 325";
  const std::pair<const char*, glm::vec2> cells[] = {
      {"c0", {340, 530}}, {"c1", {450, 530}}, {"c2", {560, 530}}, {"c3", {340, 470}}};
  for (const auto& [name, lowerLeft] : cells) {
    const engine::Rect rect = WorldRectOf(*Find(name));
    EXPECT_NEAR(rect.min.x, lowerLeft.x, 1e-3f) << name;
    EXPECT_NEAR(rect.min.y, lowerLeft.y, 1e-3f) << name;
    EXPECT_EQ(rect.size, glm::vec2(100, 50)) << name;
  }

  // The child gets the place its order gives it, third, and pushes c2 and c3 one cell on.
  Find("hidden")->SetActive(true);
  grid.SetConstraintCount(2);
  grid.SetAlignment(engine::GridAlignment::UpperCenter);
  // The new settings show in the rectangles once a frame has run the layout.
  Step();
  // Two columns of 210 centred in the 325 padded: the block starts 57.5 in.
  EXPECT_NEAR(WorldRectOf(*Find("hidden")).min.x, 335 + 5 + 57.5f, 1e-3f);
  EXPECT_NEAR(WorldRectOf(*Find("hidden")).min.y, 470.0f, 1e-3f) << "second row, first column";
  // The third row's bottom is 580 - 2 * 60 - 50 = 410.
  EXPECT_NEAR(WorldRectOf(*Find("c3")).min.y, 410.0f, 1e-3f) << "fifth cell: third row";
}

}  // namespace
