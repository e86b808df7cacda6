/*
 * Drives buttons with pointer events and checks their clicks, state colours, listener handling and
 * hit testing. Most tests send events straight to an object, which bypasses layout and overlap;
 * the last one goes through screen points, so there the rectangles and drawing order decide who is
 * hit. The two-button helper stores its objects and click counters in the fixture, and its
 * listeners write to those counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

namespace {

using engine::Button;
using engine::PointerEvents;
using State = Button::State;

class ButtonTest : public SceneFixture {
 protected:
  // The canvas is laid out against the current screen, so a fixed size is set before a test loads
  // one.
  ButtonTest() { engine::Screen::Current().SetSize(1000, 2000); }

  // A canvas with two side-by-side buttons, "A" and "B", each counting its clicks.
  void TwoButtons() {
    // Can be called repeatedly in one test. Earlier canvases stay in the scene and their listeners
    // still point at the same counters, but the object pointers move to the new pair, so events
    // sent through them reach only fresh buttons.
    engine::SceneObject& canvas = Load(R"({"name": "canvas", "components": [{"type": "Canvas"}],
      "children": [
        {"name": "A", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 50], "anchoredPosition": [-200, 0]}},
          {"type": "Image"}, {"type": "Button"}]},
        {"name": "B", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 50], "anchoredPosition": [200, 0]}},
          {"type": "Image"}, {"type": "Button"}]}]})");
    // Children are taken by index, so A and B must stay first and second in the JSON.
    objA = &canvas.GetTransform().GetChild(0)->GetSceneObject();
    objB = &canvas.GetTransform().GetChild(1)->GetSceneObject();
    clicksA = clicksB = 0;
    Of(*objA).AddClickListener([this] { ++clicksA; });
    Of(*objB).AddClickListener([this] { ++clicksB; });
  }
  // Dereferences the component unchecked, so the object must have a Button. It is static so that
  // the captureless lambdas in the tables can call it.
  static Button& Of(engine::SceneObject& o) { return *o.GetComponent<Button>(); }
  static glm::vec2 CentreOf(engine::SceneObject& o) {
    return o.GetComponent<engine::RectTransform>()->WorldRect().Center();
  }

  engine::SceneObject* objA = nullptr;
  engine::SceneObject* objB = nullptr;
  int clicksA = 0;
  int clicksB = 0;
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheSameInteractableButton) {
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; the two buttons come in as
    // arguments.
    void (*drive)(engine::SceneObject& a, engine::SceneObject& b);
    int clicksA;
  } cases[] = {
      {"press and release on A",
       [](auto& a, auto&) {
         PointerEvents::Press(a, {});
         PointerEvents::Release(a, {});
       },
       1},
      {"press on A, release on B",
       [](auto& a, auto& b) {
         PointerEvents::Press(a, {});
         PointerEvents::Release(b, {});
       },
       0},
      {"release without a press", [](auto& a, auto&) { PointerEvents::Release(a, {}); }, 0},
      {"a second release after a click",
       [](auto& a, auto&) {
         // Click already holds a press and a release and uses the press up, so the further release
         // adds nothing and the count stays at 1.
         PointerEvents::Click(a, {});
         PointerEvents::Release(a, {});
       },
       1},
      {"pressed while switched off, released switched on",
       [](auto& a, auto&) {
         // A press on a button that is switched off is not remembered, so switching it on before
         // the release does not complete a click.
         Of(a).SetInteractable(false);
         PointerEvents::Press(a, {});
         Of(a).SetInteractable(true);
         PointerEvents::Release(a, {});
       },
       0},
      {"switched off while held",
       [](auto& a, auto&) {
         PointerEvents::Press(a, {});
         // Switching off drops the held press, and switching back on does not bring it back.
         Of(a).SetInteractable(false);
         Of(a).SetInteractable(true);
         PointerEvents::Release(a, {});
       },
       0},
      {"switched off",
       [](auto& a, auto&) {
         Of(a).SetInteractable(false);
         PointerEvents::Click(a, {});
         // Calling the button directly obeys the switch as well, so neither route adds a click.
         Of(a).Press();
       },
       0},
  };
  for (const auto& c : cases) {
    TwoButtons();
    c.drive(*objA, *objB);
    EXPECT_EQ(clicksA, c.clicksA) << c.name;
    EXPECT_EQ(clicksB, 0) << c.name;
  }
}

TEST_F(ButtonTest, TheStateColourFollowsThePointerAndTheTemplateColours) {
  engine::SceneObject& root = Load(R"({"name": "ok", "components": [{"type": "Image"},
      {"type": "Button", "fields": {"colors": {"normalColor": [1, 0, 0, 1],
        "highlightedColor": [0, 1, 0, 1], "pressedColor": [0, 0, 1, 1],
        "selectedColor": [1, 1, 0, 1], "disabledColor": [0, 0, 0, 0.5]}}}]})");
  Button& button = Of(root);
  const Button::ColorBlock& colors = button.Colors();
  // The JSON names no target graphic, so the button has taken the Image on its own object.
  ASSERT_EQ(button.TargetGraphic(), root.GetComponent<engine::Image>());

  // The steps run on one button and carry its state forward, so their order matters. Release gives
  // Highlighted rather than Normal because the pointer is still over the button, and the last step
  // shows that Disabled wins over a selection still in place.
  const struct {
    const char* step;
    void (*act)(engine::SceneObject&);
    State state;
    engine::Color color;
  } steps[] = {
      {"at rest", [](auto&) {}, State::Normal, colors.normalColor},
      {"hovered", [](auto& o) { PointerEvents::Enter(o, {}); }, State::Highlighted,
       colors.highlightedColor},
      {"held", [](auto& o) { PointerEvents::Press(o, {}); }, State::Pressed, colors.pressedColor},
      {"released", [](auto& o) { PointerEvents::Release(o, {}); }, State::Highlighted,
       colors.highlightedColor},
      {"left", [](auto& o) { PointerEvents::Exit(o, {}); }, State::Normal, colors.normalColor},
      {"selected", [](auto& o) { Of(o).SetSelected(true); }, State::Selected, colors.selectedColor},
      {"switched off", [](auto& o) { Of(o).SetInteractable(false); }, State::Disabled,
       colors.disabledColor},
  };
  for (const auto& s : steps) {
    s.act(root);
    EXPECT_EQ(button.CurrentState(), s.state) << s.step;
    EXPECT_EQ(button.CurrentColor(), s.color) << s.step;
  }
  // Changing state picks a colour from the block without writing to it: the normal colour is still
  // the red that was loaded.
  EXPECT_EQ(colors.normalColor, (engine::Color{1, 0, 0, 1}));
}

TEST_F(ButtonTest, AListenerMayRemoveListenersWhileTheClickRuns) {
  TwoButtons();
  Button& button = Of(*objA);
  int second = 0;
  Button::ListenerId secondId = 0;
  // Captures secondId by reference because the id is only known after the next line; it is set by
  // the time a click runs this listener.
  button.AddClickListener([&] { button.RemoveClickListener(secondId); });
  secondId = button.AddClickListener([&] { ++second; });
  PointerEvents::Click(*objA, {});
  EXPECT_EQ(second, 1) << "removed during this click, heard it still";
  EXPECT_EQ(clicksA, 1);
  // The remover runs again here with an id that is already gone, which must do no harm.
  PointerEvents::Click(*objA, {});
  EXPECT_EQ(second, 1);
  // This also takes out the listener that TwoButtons added, so clicksA stays at 2 through the
  // third click.
  button.RemoveAllClickListeners();
  PointerEvents::Click(*objA, {});
  EXPECT_EQ(clicksA, 2);
}

TEST_F(ButtonTest, ScreenPointsReachTheTopmostElementOrTheParentThatHandlesIt) {
  engine::SceneObject& canvas = Load(R"({"name": "canvas", "components": [{"type": "Canvas"}],
    "children": [
      {"name": "Play", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
        {"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Label", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": [100, 40]}}, {"type": "Text"}]}]},
      {"name": "Cover", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [40, 40], "anchoredPosition": [120, 0]}},
        {"type": "Image"}]},
      {"name": "Hidden", "active": false, "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
        {"type": "Image"}, {"type": "Button"}]}]})");
  // Play is 300 wide and reaches 150 to either side of its centre. Cover sits 120 to the right and
  // is 40 wide, so it lies over the button from 100 to 140. Hidden has the same rectangle as Play
  // and comes last, so it would be hit first if inactive objects counted.
  engine::SceneObject& play = *Find("Play");
  engine::SceneObject& cover = *Find("Cover");
  const glm::vec2 centre = CentreOf(play);
  int clicks = 0;
  Of(play).AddClickListener([&] { ++clicks; });

  EXPECT_EQ(PointerEvents::TargetUnder(Scene(), CentreOf(*Find("Label"))), &play)
      << "the label passes the pointer to its button";
  EXPECT_EQ(PointerEvents::TargetUnder(Scene(), CentreOf(cover)), nullptr)
      << "an image drawn over the button catches the pointer without handling it";
  EXPECT_EQ(PointerEvents::TargetUnder(Scene(), centre + glm::vec2(0, 500)), nullptr);

  PointerEvents& pointer = PointerEvents::Current();
  pointer.PointerDown(centre);
  EXPECT_EQ(Of(play).CurrentState(), State::Pressed);
  // The release is at another point than the press but within the button's half size of 150 by 50
  // and clear of Cover, so it still clicks.
  pointer.PointerUp(centre + glm::vec2(20, 10));
  EXPECT_EQ(clicks, 1);
  pointer.PointerDown(centre);
  // 500 is far beyond the half height of 50. The press ends without a click, and the state falls
  // to Normal, not Highlighted, as the pointer is no longer over the button.
  pointer.PointerUp(centre + glm::vec2(0, 500));
  EXPECT_EQ(clicks, 1) << "released off the button";
  EXPECT_EQ(Of(play).CurrentState(), State::Normal);
  EXPECT_TRUE(canvas.ActiveInHierarchy());
}

}  // namespace
