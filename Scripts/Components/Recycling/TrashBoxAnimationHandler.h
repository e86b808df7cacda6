#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
class InputOutputStorageRepresent;
class StorageRepresenter;

// The lid of a trash box: the box's animator graph opens it, and it closes ("State" 0) when the
// player who came in walks off again; someone else leaving leaves it alone. The lid clip's
// events tell whether it stands open (event 1) or not (any other), so put the handler on the
// animator's object to hear them.
class TrashBoxAnimationHandler : public engine::Component, public engine::AnimationEventReceiver {
 public:
  bool IsOpen() const { return _isOpen; }
  void OnAnimationEvent(int index) override;

 protected:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The carried stack's representer of the player behind the collider; null for anyone else.
  static StorageRepresenter* PlayerStack(const engine::Collider& other);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<InputOutputStorageRepresent> _representer;
  engine::Ref<StorageRepresenter> _storageRepresenter;
  bool _isOpen = false;
};
