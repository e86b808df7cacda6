#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/FramePacer.h"
#include "engine/platform/SdlEventTranslator.h"

namespace engine {

class Engine;
class Window;

// The windowed game's main loop: SDL's events, one engine frame of measured time, the buffer
// swap, and the pacing and screen-sleep wishes of Application. While the application is paused
// (minimised, in the background) no frames run; it waits for events instead. It installs
// ControllerHaptics as the engine's Haptics, so game controllers rumble.
class PlatformLoop {
 public:
  enum class Stop { FramesDone, Quit };

  struct Settings {
    std::optional<int64_t> frames = std::nullopt;
    // Raised by a signal handler; handled like closing the window.
    const std::atomic<bool>* interrupted = nullptr;
    // Called after each frame's work, before its buffer swap (which waits for the pace), with
    // the time the frame began, its events not yet read.
    std::function<void(FramePacer::Clock::time_point began)> beforeSwap = nullptr;
  };

  // The engine and the window must outlive the loop; the screen takes the window's size now.
  PlatformLoop(Engine& engine, Window& window);
  ~PlatformLoop();
  PlatformLoop(const PlatformLoop&) = delete;
  PlatformLoop& operator=(const PlatformLoop&) = delete;

  // Runs until the window closes, the interrupt flag rises, the game asks to quit
  // (Application::Quit) or `frames` frames ran. After the last of `frames` the buffers are not
  // swapped, so that frame can still be read back.
  Stop Run(const Settings& settings);

 private:
  static int WatchLifecycle(void* loop, SDL_Event* event);
  void PumpEvents();
  void ApplyScreenSleep();
  void Pace();

  Engine& engine_;
  Window& window_;
  SdlEventTranslator translator_;
  FramePacer pacer_;
  std::optional<bool> screenSaverOff_;
};

}  // namespace engine
