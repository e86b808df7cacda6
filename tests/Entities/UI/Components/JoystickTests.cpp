/*
 * Checks the on-screen joystick: how pointer, keys and bus events turn into its input, its handle
 * position and the Start, Move and End messages it sends. A template builds a canvas with a base
 * and a handle, and a recorder on the bus keeps the messages in order. Start and End mark a hold,
 * with one Move for each frame between them. Since Moves depend on frames, the number of steps in
 * a test decides the sequence it expects.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Scripts/Entities/UI/Components/FixedJoystick.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace {

using engine::Key;

// Base 200 px wide at screen (540, 360) on the default 1080x1920 screen; handle 80 px.
constexpr glm::vec2 kCentre{540.0f, 360.0f};
// Half the base's width at canvas scale 1. A pointer this far from the centre gives an input of
// length 1.
constexpr float kRadius = 100.0f;

// Extra fields follow the Handle entry, so stickFields must be empty or begin with a comma. The
// offset is divided by the scale so that the base stays at the same screen point: at scale 2 it is
// -300 units, again 600 pixels. The handle starts at (30, 30) so that centring it is visible.
std::string StickTemplate(const std::string& stickFields, float scaleFactor = 1.0f) {
  return R"({"name": "Screen", "components": [{"type": "Canvas", "fields": {"scaleFactor": )" +
         std::to_string(scaleFactor) + R"(}}],
    "children": [{"name": "Base", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 200],
        "anchoredPosition": [0, )" +
         std::to_string(-600.0f / scaleFactor) + R"(]}},
      {"type": "Image"},
      {"type": "FixedJoystick", "fields": {"Handle": {"ref": "handle"})" +
         stickFields + R"(}}],
      "children": [{"name": "Handle", "id": "handle", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [80, 80], "anchoredPosition": [30, 30]}},
        {"type": "Image", "fields": {"raycastTarget": false}}]}]}]})";
}

// What the stick said, in order.
struct Said {
  JoystickInputType type;
  glm::vec2 direction;
};

class JoystickTest : public GameFixture {
 protected:
  // The frame after loading lets the stick start, which centres the handle. The reference is valid
  // until the Screen object is destroyed.
  Joystick& Stick(const std::string& fields = "", float scaleFactor = 1.0f) {
    Load(StickTemplate(fields, scaleFactor));
    Step();
    return *Find("Base")->GetComponent<Joystick>();
  }
  glm::vec2 HandleAt() const {
    return Find("Handle")->GetComponent<engine::RectTransform>()->AnchoredPosition();
  }
  std::vector<JoystickInputType> Phases() const {
    std::vector<JoystickInputType> phases;
    for (const Said& s : bus_.said) phases.push_back(s.type);
    return phases;
  }
  engine::Input& Input() { return engine::Input::Current(); }

  // Copies each message while it is delivered: senders own their payloads.
  struct Recorder : IJoystickInput {
    // Listening lasts exactly as long as the object does, so the bus is not left with a pointer to
    // a dead recorder.
    Recorder() { GEMP::AddAllInterfaceListeners(this); }
    ~Recorder() override { GEMP::RemoveAllInterfaceListeners(this); }
    void I_JoystickInput(Payload* data) override {
      // A payload of another type gives null here and is skipped.
      if (auto* m = As<JoystickInput_Message>(data)) said.push_back({m->Type, m->Direction});
    }
    std::vector<Said> said;
  };
  // Being a member, it listens before the test body loads a stick, and it leaves the bus before
  // the base fixture is torn down.
  Recorder bus_;
};

using P = JoystickInputType;

TEST_F(JoystickTest, APressCentresTheHandleStartsMovesEveryFrameAndEndsOnRelease) {
  Joystick& stick = Stick();
  EXPECT_EQ(HandleAt(), glm::vec2(0.0f)) << "the handle starts at the centre";
  // 50 pixels out of a radius of 100 give 0.5.
  Input().PressPointer(kCentre + glm::vec2(50, 0));
  Step(3);
  Input().ReleasePointer(kCentre + glm::vec2(50, 0));
  Step(2);
  const std::vector<Said>& said = bus_.said;
  // One Start, three Moves for the three held frames, and one End. The two frames after the
  // release add nothing.
  ASSERT_EQ(said.size(), 5u);
  EXPECT_EQ(said[0].type, P::Start);
  EXPECT_EQ(said[0].direction, glm::vec2(0.0f)) << "Start carries the input before the drag";
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(said[i].type, P::Move);
    EXPECT_EQ(said[i].direction, glm::vec2(0.5f, 0.0f));
  }
  EXPECT_EQ(said[4].type, P::End);
  EXPECT_EQ(said[4].direction, glm::vec2(0.0f));
  EXPECT_FALSE(stick.IsActive());
  EXPECT_EQ(HandleAt(), glm::vec2(0.0f));
}

TEST_F(JoystickTest, DeflectionIsShapedByRadiusDeadZoneAxesRangeAndCanvasScale) {
  struct Case {
    const char* what;
    std::string fields;
    float scale;
    glm::vec2 offset;  // pointer from the centre, in screen pixels
    glm::vec2 input;
    glm::vec2 handle;  // in canvas units
  };
  // The offset is divided by the radius, cut to length 1 and then checked against the dead zone:
  // (300, 400) is 5 radii long and becomes (0.6, 0.8), while (20, 20) has length 0.28 and falls
  // inside 0.3. The handle moves by input times 100 times the range. At scale 2 the base is 400
  // pixels wide, so 100 pixels are half its radius.
  const Case cases[] = {
      {"half the radius", "", 1, {0, 50}, {0, 0.5f}, {0, 50}},
      {"beyond the rim is cut to length 1", "", 1, {300, 400}, {0.6f, 0.8f}, {60, 80}},
      {"inside the dead zone reads zero", R"(, "DeadZone": 0.3)", 1, {20, 20}, {0, 0}, {0, 0}},
      {"at the dead zone reads zero", R"(, "DeadZone": 0.5)", 1, {50, 0}, {0, 0}, {0, 0}},
      {"past the dead zone keeps its size",
       R"(, "DeadZone": -0.3)",
       1,
       {40, 0},
       {0.4f, 0},
       {40, 0}},
      {"horizontal only", R"(, "AxisOptions": "Horizontal")", 1, {30, 60}, {0.3f, 0}, {30, 0}},
      {"vertical only", R"(, "AxisOptions": "Vertical")", 1, {30, 60}, {0, 0.6f}, {0, 60}},
      {"a negative range counts as its size",
       R"(, "HandleRange": -0.5)",
       1,
       {100, 0},
       {1, 0},
       {50, 0}},
      {"a scaled canvas has a bigger base", "", 2, {100, 0}, {0.5f, 0}, {50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Joystick& stick = Stick(c.fields, c.scale);
    // Pressed on the base, then dragged: a press off the base is not the stick's.
    Input().PressPointer(kCentre);
    Input().MovePointer(kCentre + c.offset);
    Step();
    EXPECT_NEAR(stick.Input().x, c.input.x, 1e-5f);
    EXPECT_NEAR(stick.Input().y, c.input.y, 1e-5f);
    EXPECT_NEAR(HandleAt().x, c.handle.x, 1e-3f);
    EXPECT_NEAR(HandleAt().y, c.handle.y, 1e-3f);
    // The pointer is let go and the screen destroyed before the next case, so that no press
    // carries over and Find meets only the new objects.
    Input().ReleasePointer(kCentre);
    Scene().Destroy(*Find("Screen"));
    Step();
  }
}

TEST_F(JoystickTest, ASecondPressIsDroppedAndLettingGoOfAnIdleStickDoesNothing) {
  Joystick& stick = Stick();
  // Nothing is held yet, so this must send no End; the phases at the bottom would show it first.
  stick.ReleaseJoystick();
  engine::SceneObject& base = *Find("Base");
  // The presses go straight to the base without any frame stepped, which is why no Move appears in
  // the expected phases.
  engine::PointerEvents::Press(base, kCentre + glm::vec2(50, 0));
  engine::PointerEvents::Press(base, kCentre + glm::vec2(-50, 0));
  EXPECT_EQ(stick.Input(), glm::vec2(0.5f, 0.0f)) << "the second press did not drag";
  engine::PointerEvents::Release(base, kCentre);
  stick.ReleaseJoystick();
  EXPECT_EQ(Phases(), (std::vector<P>{P::Start, P::End}));
}

TEST_F(JoystickTest, BusReleasesEndAHeldStickAndNoneOrClickOnlyZeroItsInput) {
  struct Case {
    const char* what;
    GEMP::Events event;
  };
  for (const Case& c : {Case{"respawn", GEMP::Events::ReleaseJoystick},
                        Case{"restart", GEMP::Events::GlobalDestroy}}) {
    SCOPED_TRACE(c.what);
    Joystick& stick = Stick();
    Input().PressPointer(kCentre + glm::vec2(0, 80));
    Step();
    // Start and the first Move are dropped, so the list holds just what the bus event causes. The
    // pointer is still down at that time, and yet no Move may follow.
    bus_.said.clear();
    GEMP::Emit(c.event);
    Step();
    ASSERT_EQ(bus_.said.size(), 1u) << "End, then no more Moves";
    EXPECT_EQ(bus_.said[0].type, P::End);
    EXPECT_FALSE(stick.IsActive());
    EXPECT_EQ(HandleAt(), glm::vec2(0.0f));
    // Ends the press that the bus event left in place, so the next case begins with the pointer
    // up.
    Input().ReleasePointer(kCentre);
    Scene().Destroy(*Find("Screen"));
    Step();
  }

  Joystick& stick = Stick();
  Input().PressPointer(kCentre + glm::vec2(0, 80));
  Step();
  // These two types set the input to zero but do not end the hold. The pointer move at the end of
  // each round drags the stick back to 0.8, so the next message has something to change.
  for (PlayerInputType type : {PlayerInputType::NONE, PlayerInputType::CLICK}) {
    // The message lives on the stack; it is delivered inside Emit, so it need not last longer.
    PlayerInput_Message tap(type, glm::vec2(0.0f), InputType::Touch);
    GEMP::Emit(GEMP::Events::PlayerInput, &tap);
    EXPECT_EQ(stick.Input(), glm::vec2(0.0f));
    EXPECT_TRUE(stick.IsActive());
    Input().MovePointer(kCentre + glm::vec2(0, 80));
    Step();
  }
  PlayerInput_Message drag(PlayerInputType::DRAG_UP, glm::vec2(0.0f), InputType::Touch);
  GEMP::Emit(GEMP::Events::PlayerInput, &drag);
  EXPECT_EQ(stick.Input(), glm::vec2(0.0f, 0.8f)) << "other gestures leave the input alone";
}

TEST_F(JoystickTest, KeysDriveTheStickUntilReleasedAndAFingerTakesOver) {
  Joystick& stick = Stick();
  Input().SetKey(Key::Right, true);
  Input().SetKey(Key::W, true);
  Step(2);
  // Right and up together make (1, 1), which is cut to length 1: about 0.707 on each axis, or 70.7
  // units for the handle.
  const float diagonal = std::sqrt(0.5f);
  EXPECT_TRUE(stick.IsActive());
  EXPECT_NEAR(stick.Input().x, diagonal, 1e-5f);
  EXPECT_NEAR(stick.Input().y, diagonal, 1e-5f);
  EXPECT_NEAR(HandleAt().x, diagonal * kRadius, 1e-3f) << "the handle shows the keys";
  Input().SetKey(Key::Right, false);
  Input().SetKey(Key::W, false);
  Step(2);
  EXPECT_EQ(Phases(), (std::vector<P>{P::Start, P::Move, P::Move, P::End}));
  EXPECT_FALSE(stick.IsActive());

  bus_.said.clear();
  Input().SetKey(Key::Left, true);
  Step();
  // The Left key stays down, so an input of (0, -0.5) shows that the finger has replaced it and is
  // not added to it.
  Input().PressPointer(kCentre + glm::vec2(0, -50));
  Step();
  EXPECT_EQ(stick.Input(), glm::vec2(0.0f, -0.5f)) << "the finger, not the key";
  // Left is still held when the finger lifts, so the next frame starts a new hold driven by the
  // key.
  Input().ReleasePointer(kCentre);
  Step();
  EXPECT_EQ(Phases(), (std::vector<P>{P::Start, P::Move, P::Move, P::End, P::Start, P::Move}))
      << "one Start for the handover; letting go ends it, the held key starts again";
}

TEST_F(JoystickTest, AStickOutsideACanvasSaysSo) {
  Load(
      R"({"name": "Loose", "components": [{"type": "RectTransform"}, {"type": "FixedJoystick"}]})");
  // The complaint is looked for after a frame, once the stick has had the chance to start without
  // a canvas above it.
  Step();
  EXPECT_TRUE(Log().Contains("The Joystick is not placed inside a canvas"));
}

}  // namespace
