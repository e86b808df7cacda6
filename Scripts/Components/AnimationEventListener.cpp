/*
 * Keeps the handlers in an engine event: Subscribe moves one in and returns the id that
 * Unsubscribe needs to remove it.
 */
#include "Scripts/Components/AnimationEventListener.h"

#include <utility>

AnimationEventListener::HandlerId AnimationEventListener::Subscribe(Handler handler) {
  return OnAnimationEventInvoked.Add(std::move(handler));
}

void AnimationEventListener::Unsubscribe(HandlerId id) {
  OnAnimationEventInvoked.Remove(id);
}

void AnimationEventListener::OnAnimationEvent(int id) {
  OnAnimationEventInvoked.Invoke(id);
}
