/*
 * Builds SDL events by hand, passes them to engine::SdlEventTranslator and checks the result in
 * the pointer callbacks, the Screen, the held keys and the pause callback. The fixture loads a
 * small scene whose two logging components write into vectors through file-level pointers, so
 * those must be set before events are sent. Feed translates a batch and then steps the engine
 * once. Tests whose cases can end with a finger down or a quit requested make a new translator per
 * case, while the engine and its Input last for the whole test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/ui/PointerHandler.h"
#include "support/SceneFixture.h"

namespace {

using engine::Key;

// What the interface saw of the pointer, and what the application was told about pausing.
std::vector<std::string>* pointerLog = nullptr;
std::vector<bool>* pauseLog = nullptr;

// The casts drop the fraction, so the log holds whole pixels; a test that cares about half pixels
// has to read Screen::PointerPosition instead.
std::string At(const char* what, glm::vec2 p) {
  return std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
         std::to_string(static_cast<int>(p.y));
}

// The scene loader makes this component from its registered name, so the test has no chance to
// hand it a vector; it writes through pointerLog instead. All four callbacks share one log, which
// lets a test check their order as well as their number.
class PointerLog : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEventData& d) override {
    pointerLog->push_back(At("down", d.position));
  }
  void OnDrag(const engine::PointerEventData& d) override {
    pointerLog->push_back(At("drag", d.position));
  }
  void OnPointerUp(const engine::PointerEventData& d) override {
    pointerLog->push_back(At("up", d.position));
  }
  void OnPointerClick(const engine::PointerEventData&) override { pointerLog->push_back("click"); }
};

class PauseLog : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { pauseLog->push_back(paused); }
};

// SDL_Event is a union, so the type decides which member may be filled: motion and button events
// lay out their fields differently. The button mask of a motion event is not filled in, so a drag
// has to be recognised from the button press that came before it.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}
// SDL_TOUCH_MOUSEID is the mouse id SDL puts on mouse events it makes up from touches.
SDL_Event FromTouchScreen(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  return Mouse(type, x, y, button, SDL_TOUCH_MOUSEID);
}

// Positions are fractions from 0 to 1 with y growing downwards, as SDL reports touches. A finger
// is known by touch and finger id together; SDL_MOUSE_TOUCHID as the touch id marks a touch made
// up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only the scancode is set, not the key symbol, so a key is recognised by its place on the
// keyboard whatever the layout. A repeat other than 0 is what SDL sends while a key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat;
  return e;
}

// For SDL_WINDOWEVENT_SIZE_CHANGED data1 and data2 are the new width and height in window units;
// the other window events used here need neither.
SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// A window of 270x480 units drawn at twice the density, under a full-screen interface element
// that logs the pointer, and a component that logs pauses.
class TranslatorTest : public SceneFixture {
 protected:
  // The log pointers and the type names have to be in place before Load, which creates the
  // components by those names.
  TranslatorTest() {
    pointerLog = &pointer;
    pauseLog = &pauses;
    Register<PointerLog>("PointerLog");
    Register<PauseLog>("PauseLog");
    // The pad is far larger than the biggest screen used here, 900x1200, so a resize does not move
    // the pointer off it.
    Load(R"({"name": "canvas", "components": [{"type": "Canvas"}, {"type": "PauseLog"}],
      "children": [{"name": "pad", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100000, 100000]}},
        {"type": "Image"}, {"type": "PointerLog"}]}]})");
    Step();
  }
  ~TranslatorTest() override {
    pointerLog = nullptr;
    pauseLog = nullptr;
  }

  // All events of one call fall between two steps, so a test that needs a frame between two events
  // must call this twice.
  void Feed(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) translator.Translate(e);
    Step();
  }

  std::vector<std::string> pointer;
  std::vector<bool> pauses;
  // The first size is in window units, the second in drawable pixels. As a member it is built
  // before the constructor body runs, so the screen is already 540x960 when the scene loads.
  engine::SdlEventTranslator translator{Engine(), {{270, 480}, {540, 960}}};
};

TEST_F(TranslatorTest, ThePrimaryPointerReachesTheInterfaceInDrawablePixelsFromTheBottomLeft) {
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> seen;
  } cases[] = {
      {"left click; window units are doubled, y flipped, at the unit's centre",
       {Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), Mouse(SDL_MOUSEBUTTONUP, 100, 200)},
       {"down 201,559", "up 201,559", "click"}},
      {"mouse drag from the top left corner",
       {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), Mouse(SDL_MOUSEMOTION, 100, 200),
        Mouse(SDL_MOUSEBUTTONUP, 100, 200)},
       {"down 1,959", "drag 201,559", "up 201,559", "click"}},
      {"right and middle buttons are not the pointer",
       {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
        Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE)},
       {}},
      {"moving without a button drags nothing", {Mouse(SDL_MOUSEMOTION, 10, 10)}, {}},
      {"touch; positions are fractions of the drawable, y flipped",
       {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
        Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
       {"down 135,240", "drag 270,480", "up 270,480", "click"}},
      {"a second finger is ignored while the first is down",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
        Finger(SDL_FINGERMOTION, 2, 0.75f, 0.25f), Finger(SDL_FINGERUP, 2, 0.75f, 0.25f),
        Finger(SDL_FINGERUP, 1, 0.25f, 0.75f)},
       {"down 135,240", "up 135,240", "click"}},
      {"the same finger number on another touch device is another finger",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f, 2)},
       {"down 135,240"}},
      {"once the first finger lifts the next one leads",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
        Finger(SDL_FINGERUP, 1, 0.25f, 0.75f), Finger(SDL_FINGERUP, 2, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)},
       {"down 135,240", "up 135,240", "click", "down 270,480"}},
      {"mouse events made up from a touch do not count twice",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), FromTouchScreen(SDL_MOUSEBUTTONDOWN, 67, 120),
        Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), FromTouchScreen(SDL_MOUSEMOTION, 135, 240),
        Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), FromTouchScreen(SDL_MOUSEBUTTONUP, 135, 240)},
       {"down 135,240", "drag 270,480", "up 270,480", "click"}},
      {"touches made up from the mouse do not count twice",
       {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), Finger(SDL_FINGERDOWN, 0, 0.0f, 0.0f, SDL_MOUSE_TOUCHID),
        Finger(SDL_FINGERUP, 0, 0.0f, 0.0f, SDL_MOUSE_TOUCHID), Mouse(SDL_MOUSEBUTTONUP, 0, 0)},
       {"down 1,959", "up 1,959", "click"}},
  };
  // Some cases end with a finger still down, such as the one with two touch devices. A new
  // translator forgets that finger, but the engine's Input is shared and has to be released
  // separately. The clear at the top also drops whatever that release logged.
  for (const auto& c : cases) {
    pointer.clear();
    engine::SdlEventTranslator fresh(Engine(), {{270, 480}, {540, 960}});
    for (const SDL_Event& e : c.events) fresh.Translate(e);
    Step();
    EXPECT_EQ(pointer, c.seen) << c.name;
    // Leave nothing pressed for the next case.
    engine::Input::Current().ReleasePointer({0, 0});
    Step();
  }
}

// The unit's centre is doubled and y flipped: x is (134 + 0.5) * 2 = 269 and y is (480 - 239.5) *
// 2 = 481.
TEST_F(TranslatorTest, AMouseMoveWithoutAButtonStillMovesThePointer) {
  Feed({Mouse(SDL_MOUSEMOTION, 134, 239)});
  EXPECT_EQ(engine::Screen::Current().PointerPosition(), glm::vec2(269, 481));
  EXPECT_FALSE(engine::Input::Current().GetPointer());
}

TEST_F(TranslatorTest, SteeringKeysAreHeldFromDownToUpByPosition) {
  const struct {
    SDL_Scancode scancode;
    Key key;
  } keys[] = {{SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
              {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
              {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
              {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
              {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}};
  const engine::Input& input = engine::Input::Current();
  for (const auto& k : keys) {
    Feed({KeyEvent(SDL_KEYDOWN, k.scancode)});
    EXPECT_TRUE(input.GetKey(k.key)) << SDL_GetScancodeName(k.scancode);
    // The repeat comes after the release in the same batch, so if it counted as a press the key
    // would be held again at the check below.
    Feed({KeyEvent(SDL_KEYUP, k.scancode), KeyEvent(SDL_KEYDOWN, k.scancode, 1)});
    EXPECT_FALSE(input.GetKey(k.key))
        << SDL_GetScancodeName(k.scancode) << " (a repeat is no press)";
  }
  // Neither key is in the table, so no Key may become held. Going through the whole enum also
  // catches an unknown key landing on the wrong entry.
  Feed({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)});
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    EXPECT_FALSE(input.GetKey(static_cast<Key>(k))) << "key " << k;
}

TEST_F(TranslatorTest, ResizingKeepsTheScreenInDrawablePixels) {
  engine::Screen& screen = engine::Screen::Current();
  EXPECT_EQ(screen.Size(), glm::vec2(540, 960)) << "the screen takes the window's size at once";

  // A size event carries window units only, so the density of 2 is kept: 300x400 becomes 600x800.
  // The press in the same batch lands at y = (400 - 0.5) * 2 = 799.
  Feed({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 400), Mouse(SDL_MOUSEBUTTONDOWN, 0, 0)});
  EXPECT_EQ(screen.Size(), glm::vec2(600, 800));
  EXPECT_EQ(pointer, std::vector<std::string>{"down 1,799"})
      << "events after the resize use the new size";

  // Moved to a display of another density: the window reports it, no event need come.
  translator.SetGeometry({{300, 400}, {900, 1200}});
  // The density is now 900 / 300 = 3, so the centre of the first unit is at x = 0.5 * 3 = 1.5 and
  // y = 399.5 * 3 = 1198.5.
  Feed({Mouse(SDL_MOUSEMOTION, 0, 0)});
  EXPECT_EQ(screen.Size(), glm::vec2(900, 1200));
  EXPECT_EQ(screen.PointerPosition(), glm::vec2(1.5f, 1198.5f));

  // A size of zero counts as one unit each way, and the density of 3 set above makes that 3x3
  // pixels.
  Feed({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0)});
  EXPECT_EQ(screen.Size(), glm::vec2(3, 3)) << "a collapsed window is still a screen";
}

TEST_F(TranslatorTest, PauseAndResumeReachTheGameOncePerChange) {
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<bool> pauses;
  } cases[] = {
      {"to the background and back",
       {Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)},
       {true, false}},
      {"minimised and restored",
       {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
       {true, false}},
      {"both signals of one trip count once",
       {Plain(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
        Plain(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
       {true, false}},
      {"restoring a window that was only maximised is no resume",
       {WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
       {}},
  };
  // One translator serves all cases, so each has to end resumed for the next to start clean. With
  // both signals, minimising finds the game already paused and restoring finds it already resumed,
  // so neither is passed on.
  for (const auto& c : cases) {
    pauses.clear();
    Feed(c.events);
    EXPECT_EQ(pauses, c.pauses) << c.name;
    EXPECT_FALSE(translator.QuitRequested()) << c.name;
  }
}

TEST_F(TranslatorTest, QuittingPausesTheGameFirstSoItSaves) {
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<bool> pauses;
  } cases[] = {
      {"quit", {Plain(SDL_QUIT)}, {true}},
      {"the window's close button", {WindowEvent(SDL_WINDOWEVENT_CLOSE)}, {true}},
      {"the system ends the app", {Plain(SDL_APP_TERMINATING)}, {true}},
      {"quit from the background, already saved",
       {Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_QUIT)},
       {true}},
      {"two requests", {WindowEvent(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT)}, {true}},
  };
  for (const auto& c : cases) {
    std::vector<bool> seen;
    // Each case logs into its own vector; the fixture's destructor clears the pointer afterwards.
    pauseLog = &seen;
    // Nothing resumes the game between cases, yet each expects one pause: whether it is already
    // paused is remembered by the translator, so a new one starts unpaused.
    engine::SdlEventTranslator fresh(Engine(), {{270, 480}, {540, 960}});
    for (const SDL_Event& e : c.events) fresh.Translate(e);
    // No Step has run since the events were translated, so the pause must reach the components
    // from within Translate, without waiting for another frame.
    EXPECT_EQ(seen, c.pauses) << c.name;
    EXPECT_TRUE(fresh.QuitRequested()) << c.name;
    EXPECT_TRUE(fresh.Paused()) << c.name;
  }
}

}  // namespace
