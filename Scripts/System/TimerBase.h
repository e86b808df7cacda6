#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"

// A countdown owned by a component, advanced by the bus event Update while subscribed. The
// variants differ only in the clock they follow. The owner constructs it once, subscribes,
// attaches its handlers, then calls SetTimer (or SetTimerWithTick) and StartTimer whenever it
// wants a delay.
class TimerBase : public virtual IUpdate {
 public:
  using TickHandler = std::function<void(float)>;
  using CompleteHandler = std::function<void()>;
  using Messages = std::vector<std::shared_ptr<GEMPBaseMessage>>;

  // Called on each tick with NormalizeProgress().
  std::vector<TickHandler> OnTimerTick;
  std::vector<CompleteHandler> OnTimerComplete;
  // Emitted in order after the handlers of a tick or of the completion.
  Messages TickGEMPEvents;
  Messages CompleteGEMPEvents;

  // Leaves the bus, which holds listeners by address.
  ~TimerBase() override;
  TimerBase(const TimerBase&) = delete;
  TimerBase& operator=(const TimerBase&) = delete;

  void Subscribe();
  // Also drops every tick and completion handler.
  void Unsubscribe();

  void SetTimer(float interval);
  void SetTimerWithTick(float interval, float tickTime);
  // Does nothing unless the timer is set.
  virtual void StartTimer();
  virtual void StopTimer();

  bool IsActive() const { return _isActive; }
  float NormalizeProgress() const;
  double TimeLeft() const { return _intervalTime - ElapsedTime(); }
  double ElapsedTime() const { return _currentTime - _startTime; }

  void I_Update(Payload* data) override;

 protected:
  // -1 in _startTime and _intervalTime means "not set".
  static constexpr double kUnset = -1.0;

  bool _isActive = false;
  double _startTime = kUnset;
  double _intervalTime = kUnset;
  double _tickTime = 0.0;
  double _lastTickTime = 0.0;
  double _currentTime = 0.0;

  TimerBase();

  virtual void SetStartTime();
  // Reads the variant's clock into _currentTime.
  virtual void ProgressTimer() {}

 private:
  void Tick();
  void Complete();
  // By value: a listener may change the list while it is emitted.
  static void EmitAll(Messages messages);

  // Expires with the timer, so a step can tell that a handler destroyed it.
  std::shared_ptr<char> _alive;
};
