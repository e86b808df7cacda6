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

  static Application& Current();

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  bool ScreenNeverSleeps() const { return screenNeverSleeps_; }
  void SetScreenNeverSleeps(bool neverSleeps) { screenNeverSleeps_ = neverSleeps; }

  // The host stops after the frame under way, exiting with `exitCode`; the first request stands.
  void Quit(int exitCode);
  bool QuitRequested() const { return exitCode_.has_value(); }
  int ExitCode() const { return exitCode_.value_or(0); }

 private:
  int targetFrameRate_ = kPlatformDefaultFrameRate;
  bool screenNeverSleeps_ = false;
  std::optional<int> exitCode_;
};

}  // namespace engine
