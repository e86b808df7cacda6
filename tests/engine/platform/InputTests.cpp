/*
 * Feeds pointer and key input between frames and checks what the next frame makes of it. A test
 * calls the shared Input, runs frames with Step(), then reads Input's state or the log. Handlers
 * built from scene text append to that log through a file-wide pointer, which the fixture sets
 * before it registers the component and clears in its destructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerHandler.h"
#include "support/SceneFixture.h"

namespace {

using engine::Input;
using engine::Key;

// Handlers are created by type name from the scene text, so no test can hand them a log; this
// pointer leads them to the running fixture's one. Note() needs it set.
std::vector<std::string>* handled = nullptr;

// Logs, by its object's name, every pointer event it receives.
class HandlerLog : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
  void OnDrag(const engine::PointerEventData& d) override {
    // The cast keeps entries short: x = 400.0 is logged as "drag 400", where to_string on the
    // float would give "400.000000".
    Note("drag " + std::to_string(static_cast<int>(d.position.x)));
  }
  void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }

 private:
  void Note(const std::string& what) { handled->push_back(GetSceneObject().Name() + " " + what); }
};

class InputTest : public SceneFixture {
 protected:
  InputTest() {
    // Members are constructed before this body runs, so the address is that of a live vector.
    handled = &log;
    Register<HandlerLog>("HandlerLog");
    engine::Screen::Current().SetSize(1000, 1000);
  }
  ~InputTest() override { handled = nullptr; }

  Input& input = Input::Current();
  std::vector<std::string> log;
};

TEST_F(InputTest, APressAndAReleaseFedBeforeOneFrameAreBothSeenInThatFrame) {
  input.PressPointer({10, 20});
  input.ReleasePointer({30, 40});
  EXPECT_FALSE(input.GetPointerDown()) << "nothing applies before the frame";
  Step();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_FALSE(input.GetPointer());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
  Step();
  EXPECT_FALSE(input.GetPointerDown());
  EXPECT_FALSE(input.GetPointerUp());
}

TEST_F(InputTest, ADragGoesToTheElementThatTookThePressWhereverThePointerIs) {
  // Two elements side by side on a 1000x1000 screen: Left covers x 0-500, Right 500-1000.
  Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Left", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [500, 1000], "anchoredPosition": [-250, 0]}},
      {"type": "Image"}, {"type": "HandlerLog"}]},
    {"name": "Right", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [500, 1000], "anchoredPosition": [250, 0]}},
      {"type": "Image"}, {"type": "HandlerLog"}]}]})");
  Step();
  // Press and move are fed before the same frame, yet the log must show them in order: down first,
  // then a drag at 400.
  input.PressPointer({100, 500});
  input.MovePointer({400, 500});
  Step();
  EXPECT_TRUE(input.GetPointer());
  // x = 800 lies over Right, but the drag and the release still go to Left, and Right logs
  // nothing.
  input.MovePointer({800, 500});
  input.ReleasePointer({800, 500});
  Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"Left down", "Left drag 400", "Left drag 800", "Left up"}))
      << "no click: it came up over another element";
}

TEST_F(InputTest, KeyboardDirectionIsAStickOfLengthAtMostOne) {
  // Two keys at right angles add up to (1, 1), of length 1.414; scaled to length 1, each part is
  // about 0.707.
  const float diagonal = 1.0f / std::sqrt(2.0f);
  const struct {
    const char* name;
    std::vector<Key> held;
    glm::vec2 direction;
  } cases[] = {
      {"nothing", {}, {0, 0}},
      {"up arrow", {Key::Up}, {0, 1}},
      {"A", {Key::A}, {-1, 0}},
      {"S", {Key::S}, {0, -1}},
      {"right arrow", {Key::Right}, {1, 0}},
      {"left and right cancel", {Key::Left, Key::Right}, {0, 0}},
      {"W and down arrow cancel", {Key::W, Key::Down}, {0, 0}},
      {"the same way twice is no faster", {Key::Up, Key::W}, {0, 1}},
      {"diagonal", {Key::D, Key::W}, {diagonal, diagonal}},
      {"diagonal with a cancelled axis", {Key::Left, Key::Down, Key::Right}, {0, -1}},
      {"Escape does not steer", {Key::Escape}, {0, 0}},
  };
  for (const auto& c : cases) {
    for (Key key : c.held) input.SetKey(key, true);
    // Key changes count from the next frame, so the direction is read only after a step.
    Step();
    const glm::vec2 direction = input.KeyboardDirection();
    EXPECT_NEAR(direction.x, c.direction.x, 1e-6f) << c.name;
    EXPECT_NEAR(direction.y, c.direction.y, 1e-6f) << c.name;
    // Letting go and stepping once more starts the next case with no key held; otherwise Up from
    // one case would still steer in the next.
    for (Key key : c.held) input.SetKey(key, false);
    Step();
  }
}

// A back key tapped between two frames still reaches the frame after, and a held key is one
// press however long it stays down.
TEST_F(InputTest, AKeyGoesDownForOneFrameEvenWhenReleasedBeforeIt) {
  input.SetKey(Key::Escape, true);
  input.SetKey(Key::Escape, false);
  Step();
  EXPECT_TRUE(input.GetKeyDown(Key::Escape));
  EXPECT_FALSE(input.GetKey(Key::Escape));
  Step();
  EXPECT_FALSE(input.GetKeyDown(Key::Escape)) << "only the frame it went down in";
  input.SetKey(Key::Up, true);
  Step();
  EXPECT_TRUE(input.GetKeyDown(Key::Up));
  // Setting a key that is already down must not count as a second press.
  input.SetKey(Key::Up, true);
  Step();
  EXPECT_FALSE(input.GetKeyDown(Key::Up)) << "still held is no new press";
  EXPECT_FALSE(input.GetKeyDown(Key::Escape));
}

}  // namespace
