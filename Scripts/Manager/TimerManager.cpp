/*
 * Keeps a clock summed from frame deltas and a list of pending timers, both driven by bus
 * messages. A request appends a timer and has its id written back into the message; the frame walk
 * then emits ticks and completions over the bus. Their handlers may call back into this object
 * during the walk, so a removal is first a mark that hides the timer from lookups, and erasing
 * waits until the walk ends.
 */
#include "Scripts/Manager/TimerManager.h"

#include <algorithm>

#include "Scripts/Interfaces/Messages/TimerMessages.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Time.h"

namespace {

bool Ticks(const TimerManager::Timer& timer) {
  return timer.TickMessage && timer.TriggeredTime > 0.0f;
}

}  // namespace

float TimerManager::Timer::GetNormalizedProgress() const {
  const float length = FinishTime - StartTime;
  // A timer of no length is due at once; dividing would give 0/0.
  if (length <= 0.0f) return 1.0f;
  // Started at 10 and due at 14, a timer reads 0.25 when the clock is at 11.
  return std::clamp((CurrentTime - StartTime) / length, 0.0f, 1.0f);
}

void TimerManager::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void TimerManager::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

// Handlers run inside the walk may request and remove timers: new ones go to the end of the
// list, removed ones are only marked until the walk is over.
void TimerManager::OnUpdate() {
  const float step = engine::Time::DeltaTime();
  CurrentTime += step;
  _walking = true;
  for (Timer& timer : _timers) {
    if (timer.Removed) continue;
    // Ending the walk leaves the tick counters of the timers behind unstepped, but their finish
    // times stand on the shared clock, so those that fall due complete on later frames.
    if (!StepTimer(timer, step)) break;
  }
  _walking = false;
  EraseRemoved();
}

bool TimerManager::StepTimer(Timer& timer, float step) {
  if (!timer.IgnorePause && GameManager::GamePause) return false;
  if (timer.FinishTime <= CurrentTime) {
    if (Ticks(timer)) GEMP::Emit(*timer.TickMessage);
    // A tick handler that removed its own timer cancels the completion.
    if (!timer.Removed && timer.Message) GEMP::Emit(*timer.Message);
    timer.Removed = true;
    return false;
  }
  if (timer.TriggeredTime <= 0.0f) return true;
  // Tested before this frame's step is added: with an interval of 0.5 and steps of 0.2 the counter
  // reaches 0.6 on the third walk and the tick goes out on the fourth, from 0 again.
  if (timer.TickMessage && timer.CurrentTriggeredTime >= timer.TriggeredTime) {
    timer.CurrentTriggeredTime = 0.0f;
    GEMP::Emit(*timer.TickMessage);
    return !timer.Removed;
  }
  timer.CurrentTriggeredTime += step;
  return true;
}

void TimerManager::I_SetTimer(Payload* data) {
  auto* request = As<SetTimer_Message>(data);
  if (!request) return;
  Timer timer;
  const int32_t id = ++_lastTimerId;
  timer.Id = id;
  timer.StartTime = CurrentTime;
  timer.FinishTime = CurrentTime + request->DelayTime;
  timer.TriggeredTime = request->TickTime;
  timer.IgnorePause = request->IgnorePause;
  timer.Message = request->Message;
  timer.TickMessage = request->MessageTick;
  _timers.push_back(std::move(timer));
  // The first tick goes out at once, not after one interval.
  if (request->MessageTick && request->TickTime > 0.0f) GEMP::Emit(*request->MessageTick);
  request->TimerId = id;
}

void TimerManager::I_RemoveTimer(Payload* data) {
  const auto* request = As<RemoveTimer_Message>(data);
  if (!request) return;
  Timer* timer = FindPending(request->TimerId);
  if (!timer) return;
  timer->Removed = true;
  // During the walk, erasing could destroy the very element the loop stands on.
  if (!_walking) EraseRemoved();
}

void TimerManager::I_GetTimerProgress(Payload* data) {
  auto* request = As<GetTimerProgress_Message>(data);
  if (!request) return;
  if (const Timer* timer = FindPending(request->TimerId))
    request->NormalizedProgress = timer->GetNormalizedProgress();
}

void TimerManager::ResetForTests() {
  CurrentTime = 0.0f;
}

TimerManager::Timer* TimerManager::FindPending(int32_t id) {
  const auto it = std::find_if(_timers.begin(), _timers.end(),
                               [id](const Timer& t) { return !t.Removed && t.Id == id; });
  return it == _timers.end() ? nullptr : &*it;
}

void TimerManager::EraseRemoved() {
  _timers.remove_if([](const Timer& t) { return t.Removed; });
}
