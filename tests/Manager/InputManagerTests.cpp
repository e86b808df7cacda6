/*
 * Feeds InputManager joystick messages and pointer events and checks the PlayerInput messages it
 * sends in answer. A joystick message is answered as soon as it is emitted, while pointer changes
 * are read on the next Step(). The fixture's log listens from before the manager is loaded and
 * keeps copies, and tests clear it between phases so that counts cover one phase only. Touch
 * gestures carry view rays, so they also need a main camera in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Manager/InputManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "support/GameFixture.h"

namespace {

using T = PlayerInputType;

// A copy of each PlayerInput while it is delivered: senders own their payloads.
struct Heard {
  T type;
  InputType source;
  glm::vec2 direction;
  engine::Ray start;
  engine::Ray drag;
  float dragLength;
};

// Registers for as long as it lives. The destructor has to take it off again, or GEMP would keep a
// pointer to a destroyed listener.
struct PlayerInputLog : IPlayerInput {
  PlayerInputLog() { GEMP::AddAllInterfaceListeners(this); }
  ~PlayerInputLog() override { GEMP::RemoveAllInterfaceListeners(this); }
  void I_PlayerInput(Payload* data) override {
    // In the message, InputType holds the gesture and CurrentInput the device it came from; they
    // are stored here as type and source.
    if (auto* m = As<PlayerInput_Message>(data))
      heard.push_back({m->InputType, m->CurrentInput, m->Direction, m->StartViewRay, m->DragViewRay,
                       m->DragLength});
  }
  std::vector<T> Types() const {
    std::vector<T> types;
    for (const Heard& h : heard) types.push_back(h.type);
    return types;
  }
  std::vector<Heard> heard;
};

bool SameRay(const engine::Ray& a, const engine::Ray& b) {
  return glm::distance(a.origin, b.origin) < 1e-4f &&
         glm::distance(a.direction, b.direction) < 1e-4f;
}

class InputManagerTest : public GameFixture {
 protected:
  // Loads a camera, unless told not to, and a manager in the given mode, then steps one frame
  // before handing it over. The mode is pasted into the JSON, so it must be one of the names the
  // field accepts.
  InputManager& Manager(const char* mode, bool withCamera = true) {
    if (withCamera)
      Load(R"({"name": "Eye", "transform": {"position": [0, 10, -10], "rotation": [45, 0, 0]},
               "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
    Load(std::string(R"({"name": "InputManager", "components": [{"type": "InputManager",
                         "fields": {"CurrentInputType": ")") +
         mode + R"("}}]})");
    Step();
    return *Find("InputManager")->GetComponent<InputManager>();
  }
  void Joystick(JoystickInputType type, glm::vec2 direction) {
    GEMP::Emit(JoystickInput_Message(type, direction));
  }
  // Needs a main camera, so it cannot be used after Manager(mode, false).
  engine::Ray RayAt(glm::vec2 point) const {
    return engine::Camera::Main()->ScreenPointToRay(point);
  }
  engine::Input& Pointer() { return engine::Input::Current(); }

  PlayerInputLog log_;
};

// Left and right each cover 120 degrees, up and down 60. The borders at 60 and 120 degrees, and at
// -60 and -120, belong to the vertical gestures: 59 is a right drag, 60 already an upward one.
TEST_F(InputManagerTest, DirectionsFallIntoWideSideAndNarrowVerticalSectors) {
  InputManager& manager = Manager("Joystick");
  struct Case {
    float degrees;
    T gesture;
  };
  const Case cases[] = {
      {0, T::DRAG_RIGHT},   {59, T::DRAG_RIGHT}, {60, T::DRAG_UP},    {90, T::DRAG_UP},
      {120, T::DRAG_UP},    {121, T::DRAG_LEFT}, {180, T::DRAG_LEFT}, {-121, T::DRAG_LEFT},
      {-120, T::DRAG_DOWN}, {-90, T::DRAG_DOWN}, {-60, T::DRAG_DOWN}, {-59, T::DRAG_RIGHT},
  };
  for (const Case& c : cases) {
    const float r = glm::radians(c.degrees);
    const glm::vec3 direction(std::cos(r), std::sin(r), 0.0f);
    // The factor 3 shows that only the angle counts, not the length.
    EXPECT_EQ(manager.CalcDirectionNormalized(direction * 3.0f, true), c.gesture) << c.degrees;
  }
  // A zero vector has no angle, yet it must still give a definite gesture.
  EXPECT_EQ(manager.CalcDirectionNormalized(glm::vec3(0.0f), true), T::DRAG_RIGHT);
}

TEST_F(InputManagerTest, JoystickPhasesBecomeJoystickGesturesAndAStillStickSaysNothing) {
  Manager("Joystick");
  Joystick(JoystickInputType::Start, {0, 0});
  Joystick(JoystickInputType::Move, {0, 0});
  Joystick(JoystickInputType::Move, {-0.4f, 0.1f});
  Joystick(JoystickInputType::Move, {0.1f, 0.6f});
  Joystick(JoystickInputType::End, {0, 0});
  // Five messages give four gestures, as the Move without a direction is dropped. (-0.4, 0.1) lies
  // at about 166 degrees, in the left sector, and (0.1, 0.6) at about 81, in the upper one.
  EXPECT_EQ(log_.Types(), (std::vector<T>{T::DOWN, T::DRAG_LEFT, T::DRAG_UP, T::NONE}));
  for (const Heard& h : log_.heard) EXPECT_EQ(h.source, InputType::Joystick);
  EXPECT_EQ(log_.heard[1].direction, glm::vec2(-0.4f, 0.1f)) << "the stick's own direction";
}

TEST_F(InputManagerTest, EachModeReadsOnlyItsSources) {
  struct Case {
    const char* mode;
    bool joystick;
    bool touch;
  };
  for (const Case& c :
       {Case{"Touch", false, true}, Case{"Joystick", true, false}, Case{"Both", true, true}}) {
    SCOPED_TRACE(c.mode);
    Manager(c.mode);
    log_.heard.clear();
    Joystick(JoystickInputType::Move, {1, 0});
    EXPECT_EQ(log_.heard.size(), c.joystick ? 1u : 0u);
    log_.heard.clear();
    // Press and release both happen before the next frame, and neither may be lost: the one step
    // has to report two gestures.
    Pointer().PressPointer({100, 100});
    Pointer().ReleasePointer({100, 100});
    Step();
    EXPECT_EQ(log_.heard.size(), c.touch ? 2u : 0u);
    // Both objects must be gone before the next mode loads its own, or Find and the main camera
    // could still give the old ones.
    Scene().Destroy(*Find("InputManager"));
    Scene().Destroy(*Find("Eye"));
    Step();
  }
}

// The release comes one frame after the press, well inside the 0.2 s after which a press becomes a
// hold.
TEST_F(InputManagerTest, ATapIsDownThenClickBothWithThePressRay) {
  Manager("Touch");
  Pointer().PressPointer({300, 500});
  Step();
  Pointer().ReleasePointer({300, 500});
  Step();
  ASSERT_EQ(log_.Types(), (std::vector<T>{T::DOWN, T::CLICK}));
  for (const Heard& h : log_.heard) {
    EXPECT_EQ(h.source, InputType::Touch);
    EXPECT_TRUE(SameRay(h.start, RayAt({300, 500})));
  }
}

TEST_F(InputManagerTest, AStillPressBecomesAHoldEveryFrameAndEndsWithNone) {
  Manager("Touch");
  Pointer().PressPointer({300, 500});
  Step(12);
  EXPECT_EQ(log_.Types(), std::vector<T>{T::DOWN}) << "11/60 s held is not yet 0.2 s";
  log_.heard.clear();
  // The twelfth sixtieth reaches 0.2 s or falls just short of it, by rounding.
  Step(2);
  // Thirteen sixtieths are about 0.217 s, so the second of these frames is a hold whichever way
  // the first one rounds.
  EXPECT_GE(log_.heard.size(), 1u);
  log_.heard.clear();
  Step(10);
  EXPECT_EQ(log_.Types(), std::vector<T>(10, T::HOLD));
  log_.heard.clear();
  Pointer().ReleasePointer({300, 500});
  Step();
  ASSERT_EQ(log_.Types(), std::vector<T>{T::NONE}) << "a hold is not a click";
}

TEST_F(InputManagerTest, AHeldPointerAwayFromItsPressDragsAndTinyMovesDoNot) {
  Manager("Touch");
  // 0.04 is not exact in binary; from x = 0 the distance is exactly the threshold.
  Pointer().PressPointer({0, 500});
  Step();
  Pointer().MovePointer({0.04f, 500});
  Step();
  EXPECT_EQ(log_.Types(), std::vector<T>{T::DOWN}) << "0.04 px is not past the threshold";

  log_.heard.clear();
  Pointer().MovePointer({10, 500});
  // The pointer moves once and then rests, yet each of the three frames reports a drag, because
  // the distance is taken from the press point and not from the last frame.
  Step(3);
  Pointer().ReleasePointer({10, 500});
  Step();
  ASSERT_EQ(log_.Types(), (std::vector<T>{T::DRAG_RIGHT, T::DRAG_RIGHT, T::DRAG_RIGHT, T::NONE}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(log_.heard[i].dragLength, 10.0f, 1e-3f);
    EXPECT_TRUE(SameRay(log_.heard[i].start, RayAt({0, 500})));
    EXPECT_TRUE(SameRay(log_.heard[i].drag, RayAt({10, 500})));
  }
  EXPECT_TRUE(SameRay(log_.heard[3].start, RayAt({10, 500}))) << "the release sends the drag ray";
}

// Without a camera there is no ray to send, so neither the press nor the release is reported.
TEST_F(InputManagerTest, WithoutAMainCameraTouchesAreSkipped) {
  Manager("Touch", false);
  Pointer().PressPointer({300, 500});
  Step();
  Pointer().ReleasePointer({300, 500});
  Step();
  EXPECT_TRUE(log_.heard.empty());
}

}  // namespace
