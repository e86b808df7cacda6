#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider;
}

// Relays its own object's trigger callbacks, so a component elsewhere (the player's sensor on
// the character root) can watch a volume on a child.
class OnTriggerEntryListener : public engine::Component {
 public:
  engine::Event<engine::Collider&> OnTriggerEnterEvent;
  engine::Event<engine::Collider&> OnTriggerStayEvent;
  engine::Event<engine::Collider&> OnTriggerExitEvent;

  void OnTriggerEnter(engine::Collider& other) override { OnTriggerEnterEvent.Invoke(other); }
  void OnTriggerStay(engine::Collider& other) override { OnTriggerStayEvent.Invoke(other); }
  void OnTriggerExit(engine::Collider& other) override { OnTriggerExitEvent.Invoke(other); }
};
