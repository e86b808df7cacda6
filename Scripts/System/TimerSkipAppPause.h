#pragma once

#include "Scripts/System/TimerBase.h"

// Follows the wall clock, so it keeps counting while the application is in the background.
class TimerSkipAppPause : public TimerBase {
 public:
  TimerSkipAppPause() = default;

  // Seconds from 1 January 2020, 00:00 UTC to the wall clock's now.
  static double Now();

 protected:
  void SetStartTime() override;
  void ProgressTimer() override;
};
