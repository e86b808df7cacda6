#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerMediator;

// How a spot looks while the player stands in it: SetActive when the player's collider enters
// its trigger volume, SetInactive when it leaves. The base shows nothing.
class InteractableAreaViewBase : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  virtual void SetActive() {}
  virtual void SetInactive() {}

  // The player inside, or the one that was last.
  engine::Ref<PlayerMediator> _playerMediator;
};
