#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/Haptics.h"

union SDL_Event;

namespace engine {

// Haptics for the windowed game: every pattern is still recorded, and game controllers that can
// rumble play it too. Controllers come and go through SDL's device events, which the window
// loop hands over; one plugged in before the start arrives as such an event as well.
class ControllerHaptics final : public Haptics {
 public:
  ControllerHaptics();
  ~ControllerHaptics() override;
  ControllerHaptics(const ControllerHaptics&) = delete;
  ControllerHaptics& operator=(const ControllerHaptics&) = delete;

  void Play(HapticPattern pattern) override;
  // Opens added controllers and closes removed ones; other events are ignored.
  void HandleEvent(const SDL_Event& event);
  size_t OpenControllers() const { return controllers_.size(); }

 private:
  struct Controller {
    void* handle;
    int32_t instanceId;
  };

  void Open(int deviceIndex);
  void Close(int32_t instanceId);

  bool started_ = false;
  std::vector<Controller> controllers_;
};

}  // namespace engine
