#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"

// Keeps the bus timers that any code requests with SetTimer. Each frame it advances its clock
// and walks the pending timers in creation order: at most one completes per frame, and the
// game's pause holds back the first timer that waits it out and every timer behind it.
class TimerManager : public engine::Component,
                     public virtual ISetTimer,
                     public virtual IRemoveTimer,
                     public virtual IGetTimerProgress {
 public:
  struct Timer {
    int32_t Id = 0;
    float StartTime = 0.0f;
    float FinishTime = 0.0f;
    // Tick interval; 0 or less means no ticks.
    float TriggeredTime = 0.0f;
    // Gathered towards the next tick.
    float CurrentTriggeredTime = 0.0f;
    bool IgnorePause = false;
    std::shared_ptr<GEMPBaseMessage> Message;
    std::shared_ptr<GEMPBaseMessage> TickMessage;
    // Removed by a handler during the walk; erased once the walk is over.
    bool Removed = false;

    float GetNormalizedProgress() const;
  };

  // Seconds of game time, paused or not, since the process started.
  static inline float CurrentTime = 0.0f;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void I_SetTimer(Payload* data) override;
  void I_RemoveTimer(Payload* data) override;
  void I_GetTimerProgress(Payload* data) override;

  static void ResetForTests();

 private:
  // False when the walk must end for this frame.
  bool StepTimer(Timer& timer, float step);
  Timer* FindPending(int32_t id);
  void EraseRemoved();

  std::list<Timer> _timers;
  int32_t _lastTimerId = 0;
  bool _walking = false;
};
