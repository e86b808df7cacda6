/*
 * Drives ControllerHaptics with a virtual SDL controller whose rumble callback writes down the
 * strengths it is given, so the tests can see what a real pad would receive.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/ControllerHaptics.h"
#include "support/SceneFixture.h"

namespace {

using engine::HapticPattern;

using Rumbles = std::vector<std::pair<Uint16, Uint16>>;

// SDL calls this with the userdata of the description, here the fixture's list. Returning 0
// reports success.
int RecordRumble(void* rumbles, Uint16 low, Uint16 high) {
  static_cast<Rumbles*>(rumbles)->emplace_back(low, high);
  return 0;
}

class ControllerHapticsTest : public SceneFixture {
 protected:
  // SDL's own virtual controller: a real device as far as the game controller API goes.
  int AttachController() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    desc.userdata = &rumbles;
    desc.Rumble = RecordRumble;
    return SDL_JoystickAttachVirtualEx(&desc);
  }
  // Connecting and disconnecting reach the haptics only as SDL events, so this has to run after
  // each attach or detach before its effect can be checked.
  void DeliverEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) haptics.HandleEvent(event);
  }

  engine::ControllerHaptics haptics;
  Rumbles rumbles;
};

TEST_F(ControllerHapticsTest, AConnectedControllerRumblesEachPatternAndEveryPulseIsRecorded) {
  // No controller is open yet, so this pulse is recorded without a rumble. That is why three
  // pulses stand against two rumbles further down.
  haptics.Play(HapticPattern::Pop);
  const int device = AttachController();
  ASSERT_GE(device, 0) << SDL_GetError();
  DeliverEvents();
  ASSERT_EQ(haptics.OpenControllers(), 1u);
  DeliverEvents();
  EXPECT_EQ(haptics.OpenControllers(), 1u) << "a repeated device event opens nothing twice";

  haptics.Play(HapticPattern::Peek);
  haptics.Play(HapticPattern::Default);
  ASSERT_EQ(rumbles.size(), 2u);
  EXPECT_LT(rumbles[0].second, rumbles[1].second) << "a peek is lighter than the default";
  EXPECT_EQ(haptics.Pulses().size(), 3u) << "recorded with or without a controller";

  SDL_JoystickDetachVirtual(device);
  DeliverEvents();
  EXPECT_EQ(haptics.OpenControllers(), 0u);
  haptics.Play(HapticPattern::Pop);
  // Still the two from before: a detached controller must not be driven again.
  EXPECT_EQ(rumbles.size(), 2u);
}

}  // namespace
