#pragma once

#include <optional>

#include "engine/core/EngineService.h"

namespace engine {

// What the game asks of the host application: the frame rate to aim for, whether the screen may
// dim or sleep while the game runs, and to stop. Data only; the host's loop reads it.
class Application : public EngineService {
 public:
  // Until the game asks otherwise, the platform's own pacing and sleep rules apply.
  static constexpr int kPlatformDefaultFrameRate = -1;
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
  static constexpr bool kPlatformCanQuit = false;
#else
  static constexpr bool kPlatformCanQuit = true;
#endif

  static Application& Current();

  int TargetFrameRate() const {
    return targetFrameRate_;
  }
  void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
  }
  bool ScreenNeverSleeps() const {
    return screenNeverSleeps_;
  }
  void SetScreenNeverSleeps(bool neverSleeps) {
    screenNeverSleeps_ = neverSleeps;
  }

  // The host stops after the frame under way, exiting with `exitCode`; the first request stands.
  void Quit(int exitCode);
  // Whether the platform lets an app end itself: a desktop does; Android and the web decide
  // themselves when an app goes, so a game offers no way out there.
  bool CanQuit() const {
    return canQuit_;
  }
  void SetCanQuit(bool canQuit) {
    canQuit_ = canQuit;
  }
  bool QuitRequested() const {
    return exitCode_.has_value();
  }
  int ExitCode() const {
    return exitCode_.value_or(0);
  }

 private:
  int targetFrameRate_ = kPlatformDefaultFrameRate;
  bool screenNeverSleeps_ = false;
  bool canQuit_ = kPlatformCanQuit;
  std::optional<int> exitCode_;
};

}  // namespace engine
