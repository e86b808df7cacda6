/*
 * Plays haptic patterns as rumble on the open game controllers. HandleEvent keeps controllers_ in
 * step with SDL's added and removed events, and Play sends one pattern's strengths and duration to
 * each entry. The list owns its handles, which are closed on removal or in the destructor.
 */
#include "engine/platform/ControllerHaptics.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

struct Rumble {
  Uint16 low;
  Uint16 high;
  Uint32 milliseconds;
};

// Light taps, as a phone's patterns feel: a peek barely, a pop clearly, the default longer.
Rumble RumbleFor(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Peek:
      return {0x1800, 0x3000, 15};
    case HapticPattern::Pop:
      return {0x3000, 0x6000, 30};
    case HapticPattern::Default:
      return {0x6000, 0xA000, 80};
  }
  // A value outside the cases above yields zero strength.
  return {0, 0, 0};
}

SDL_GameController* Handle(void* handle) {
  return static_cast<SDL_GameController*>(handle);
}

}  // namespace

ControllerHaptics::ControllerHaptics()
    : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

// Handles are closed while the subsystem is still up, and it is quit only if its start succeeded,
// since SDL counts the two against each other.
ControllerHaptics::~ControllerHaptics() {
  for (const Controller& controller : controllers_)
    SDL_GameControllerClose(Handle(controller.handle));
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerHaptics::Play(HapticPattern pattern) {
  Haptics::Play(pattern);
  const Rumble rumble = RumbleFor(pattern);
  // A controller without motors refuses; nothing else to do about it.
  for (const Controller& controller : controllers_)
    SDL_GameControllerRumble(Handle(controller.handle), rumble.low, rumble.high,
                             rumble.milliseconds);
}

void ControllerHaptics::HandleEvent(const SDL_Event& event) {
  if (!started_) return;
  // Here which is a device index, but on removal it is an instance id.
  if (event.type == SDL_CONTROLLERDEVICEADDED) Open(event.cdevice.which);
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) Close(event.cdevice.which);
}

void ControllerHaptics::Open(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  const bool known = std::any_of(controllers_.begin(), controllers_.end(),
                                 [id](const Controller& c) { return c.instanceId == id; });
  // A negative id means SDL found no such device; a known one would otherwise be listed and
  // rumbled twice.
  if (id < 0 || known) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
    controllers_.push_back({controller, id});
}

void ControllerHaptics::Close(int32_t instanceId) {
  // The predicate closes the handle just before its entry is erased.
  std::erase_if(controllers_, [instanceId](const Controller& c) {
    if (c.instanceId != instanceId) return false;
    SDL_GameControllerClose(Handle(c.handle));
    return true;
  });
}

}  // namespace engine
