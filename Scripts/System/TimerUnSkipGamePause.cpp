/*
 * Adds the frame delta to a count from zero; a pause leaves the count untouched, so the delay
 * resumes where it stood.
 */
#include "Scripts/System/TimerUnSkipGamePause.h"

#include "Scripts/System/GamePauseFlag.h"
#include "engine/core/Time.h"

void TimerUnSkipGamePause::SetStartTime() {
  _lastTickTime = 0.0;
  _startTime = 0.0;
}

void TimerUnSkipGamePause::ProgressTimer() {
  if (GamePauseFlag::Value) return;
  _currentTime += static_cast<double>(engine::Time::DeltaTime());
}
