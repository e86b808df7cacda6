#pragma once

#include "Scripts/System/TimerBase.h"

// Counts game time, the game's pause notwithstanding.
class TimerSkipGamePause : public TimerBase {
 public:
  TimerSkipGamePause() = default;

 protected:
  void SetStartTime() override;
  void ProgressTimer() override;
};
