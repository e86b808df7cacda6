/*
 * Start and current time both come from Now(), so the first update after a gap counts the whole
 * gap at once.
 */
#include "Scripts/System/TimerSkipAppPause.h"

#include "engine/core/Time.h"

namespace {

// 2020-01-01T00:00:00Z in Unix seconds.
constexpr double kClockOrigin = 1577836800.0;

}  // namespace

double TimerSkipAppPause::Now() {
  return engine::Time::WallClockSeconds() - kClockOrigin;
}

void TimerSkipAppPause::SetStartTime() {
  _lastTickTime = 0.0;
  _startTime = Now();
}

void TimerSkipAppPause::ProgressTimer() {
  _currentTime = Now();
}
