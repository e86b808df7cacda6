#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Relays the animation events of its object's clips to code: every subscribed handler gets the
// event's id, in subscription order.
class AnimationEventListener : public engine::Component, public engine::AnimationEventReceiver {
 public:
  using Handler = std::function<void(int32_t)>;
  using HandlerId = int32_t;

  // A handler that lives on another object must unsubscribe before it goes.
  HandlerId Subscribe(Handler handler);
  void Unsubscribe(HandlerId id);

  void OnAnimationEvent(int id) override;

 private:
  engine::Event<int32_t> OnAnimationEventInvoked;
};
