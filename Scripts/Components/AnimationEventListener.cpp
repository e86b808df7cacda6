#include "Scripts/Components/AnimationEventListener.h"

#include <algorithm>
#include <utility>

AnimationEventListener::HandlerId AnimationEventListener::Subscribe(Handler handler) {
  const HandlerId id = _nextId++;
  OnAnimationEventInvoked.push_back({id, std::move(handler)});
  return id;
}

void AnimationEventListener::Unsubscribe(HandlerId id) {
  std::erase_if(OnAnimationEventInvoked, [id](const Subscription& s) { return s.id == id; });
}

void AnimationEventListener::OnAnimationEvent(int id) {
  // A handler may subscribe or unsubscribe; this event goes to the list as it stood.
  const std::vector<Subscription> handlers = OnAnimationEventInvoked;
  for (const Subscription& s : handlers)
    if (s.handler) s.handler(id);
}
