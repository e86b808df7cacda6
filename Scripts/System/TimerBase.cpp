#include "Scripts/System/TimerBase.h"

#include <algorithm>

#include "Scripts/System/GEMP.h"

TimerBase::TimerBase() : _alive(std::make_shared<char>()) {}

TimerBase::~TimerBase() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void TimerBase::Subscribe() {
  GEMP::AddAllInterfaceListeners(this);
}

void TimerBase::Unsubscribe() {
  GEMP::RemoveAllInterfaceListeners(this);
  OnTimerTick.clear();
  OnTimerComplete.clear();
}

void TimerBase::SetTimer(float interval) {
  SetStartTime();
  _tickTime = 0.0;
  _intervalTime = interval;
}

void TimerBase::SetTimerWithTick(float interval, float tickTime) {
  SetStartTime();
  _intervalTime = interval;
  _tickTime = tickTime;
}

void TimerBase::StartTimer() {
  if (_startTime == kUnset) return;
  _isActive = true;
  _currentTime = 0.0;
}

void TimerBase::StopTimer() {
  _isActive = false;
  _startTime = kUnset;
  _intervalTime = kUnset;
  _currentTime = kUnset;
}

float TimerBase::NormalizeProgress() const {
  // A zero-length count is done at once rather than 0/0.
  if (_intervalTime == 0.0) return 1.0f;
  return static_cast<float>(std::clamp(ElapsedTime() / _intervalTime, 0.0, 1.0));
}

void TimerBase::SetStartTime() {
  _lastTickTime = 0.0;
}

void TimerBase::I_Update(Payload*) {
  if (!_isActive) return;
  ProgressTimer();
  if (_tickTime > 0.0 && _currentTime >= _tickTime + _lastTickTime) {
    _lastTickTime = _currentTime;
    const std::weak_ptr<char> alive = _alive;
    Tick();
    if (alive.expired()) return;
  }
  // A tick handler may have stopped the timer.
  if (_isActive && _currentTime > _startTime + _intervalTime) Complete();
}

// Handlers run from copies: one may add handlers, unsubscribe or destroy the timer.
void TimerBase::Tick() {
  const std::weak_ptr<char> alive = _alive;
  const std::vector<TickHandler> handlers = OnTimerTick;
  const float progress = NormalizeProgress();
  for (const TickHandler& handler : handlers) handler(progress);
  if (alive.expired()) return;
  EmitAll(TickGEMPEvents);
}

// The state is reset before the handlers run, so a handler may start the next delay.
void TimerBase::Complete() {
  const std::weak_ptr<char> alive = _alive;
  const std::vector<CompleteHandler> handlers = OnTimerComplete;
  _isActive = false;
  _startTime = kUnset;
  _intervalTime = kUnset;
  _currentTime = kUnset;
  for (const CompleteHandler& handler : handlers) handler();
  if (alive.expired()) return;
  EmitAll(CompleteGEMPEvents);
}

void TimerBase::EmitAll(Messages messages) {  // NOLINT(performance-unnecessary-value-param)
  for (const auto& message : messages)
    if (message) GEMP::Emit(*message);
}
