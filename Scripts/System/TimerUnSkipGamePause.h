#pragma once

#include "Scripts/System/TimerBase.h"

// Counts game time and stands still while the game is paused.
class TimerUnSkipGamePause : public TimerBase {
 public:
  TimerUnSkipGamePause() = default;

 protected:
  void SetStartTime() override;
  void ProgressTimer() override;
};
