#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Scripts/Interfaces/GEMPBaseMessage.h"

// Bus timer requests, answered by the timer manager during delivery.

class SetTimer_Message : public GEMPBaseMessage {
 public:
  // Seconds to completion.
  float DelayTime = 0.0f;
  // Seconds between ticks.
  float TickTime = 0.0f;
  // Held until the timer completes or ticks, so shared with the timer.
  std::shared_ptr<GEMPBaseMessage> Message;
  std::shared_ptr<GEMPBaseMessage> MessageTick;
  bool IgnorePause = false;
  // Written by the timer manager; 0 when there is none.
  int32_t TimerId = 0;

  SetTimer_Message(float delayTime, std::shared_ptr<GEMPBaseMessage> message,
                   std::shared_ptr<GEMPBaseMessage> messageTick, float tickTime, bool ignorePause)
      : GEMPBaseMessage(GEMP::Events::SetTimer),
        DelayTime(delayTime),
        TickTime(tickTime),
        Message(std::move(message)),
        MessageTick(std::move(messageTick)),
        IgnorePause(ignorePause) {}
};

class RemoveTimer_Message : public GEMPBaseMessage {
 public:
  int32_t TimerId = 0;

  explicit RemoveTimer_Message(int32_t timerId)
      : GEMPBaseMessage(GEMP::Events::RemoveTimer), TimerId(timerId) {}
};

class GetTimerProgress_Message : public GEMPBaseMessage {
 public:
  int32_t TimerId = 0;
  // Written by the timer manager; stays 0 when no timer has the id.
  float NormalizedProgress = 0.0f;

  explicit GetTimerProgress_Message(int32_t timerId)
      : GEMPBaseMessage(GEMP::Events::GetTimerProgress), TimerId(timerId) {}
};

class TimerTick_Message : public Payload {
 public:
  int32_t TimerId = 0;
  float NormalizedValue = 0.0f;

  TimerTick_Message(int32_t timerId, float normalizedValue)
      : TimerId(timerId), NormalizedValue(normalizedValue) {}
};
