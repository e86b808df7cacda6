#include "Scripts/System/TimerUnSkipGamePause.h"

#include "Scripts/Manager/GameManager.h"
#include "engine/core/Time.h"

void TimerUnSkipGamePause::SetStartTime() {
  _lastTickTime = 0.0;
  _startTime = 0.0;
}

void TimerUnSkipGamePause::ProgressTimer() {
  if (GameManager::GamePause) return;
  _currentTime += static_cast<double>(engine::Time::DeltaTime());
}
