/*
 * Adds the frame delta on each update to a count from zero, without reading GamePauseFlag.
 */
#include "Scripts/System/TimerSkipGamePause.h"

#include "engine/core/Time.h"

void TimerSkipGamePause::SetStartTime() {
  _lastTickTime = 0.0;
  _startTime = 0.0;
}

void TimerSkipGamePause::ProgressTimer() {
  _currentTime += static_cast<double>(engine::Time::DeltaTime());
}
