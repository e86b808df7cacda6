#pragma once

#include "engine/core/EngineService.h"

namespace engine {

// What the game asks of the host application: the frame rate to aim for and whether the screen
// may dim or sleep while the game runs. Data only; the window loop reads it once it exists.
class Application : public EngineService {
 public:
  // Until the game asks otherwise, the platform's own pacing and sleep rules apply.
  static constexpr int kPlatformDefaultFrameRate = -1;

  static Application& Current();

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  bool ScreenNeverSleeps() const { return screenNeverSleeps_; }
  void SetScreenNeverSleeps(bool neverSleeps) { screenNeverSleeps_ = neverSleeps; }

 private:
  int targetFrameRate_ = kPlatformDefaultFrameRate;
  bool screenNeverSleeps_ = false;
};

}  // namespace engine
