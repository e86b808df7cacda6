/*
 * Follows the player's carried stack through a trigger zone and sets the lid's animator to closed
 * when that same stack leaves. Entering only remembers the stack; the open flag comes from
 * animation events, not from the trigger.
 */
#include "Scripts/Components/Recycling/TrashBoxAnimationHandler.h"

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/Components/Storage/StorageRepresenter.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void TrashBoxAnimationHandler::OnStart() {
  _animator = GetComponentInChildren<engine::Animator>();
  _representer = GetComponentInParent<InputOutputStorageRepresent>();
  const engine::Transform* parent = GetSceneObject().GetTransform().Parent();
  // With no match among its own parents, the search goes down from the direct parent, which also
  // reaches siblings.
  if (!_representer && parent)
    _representer = parent->GetSceneObject().GetComponentInChildren<InputOutputStorageRepresent>();
}

void TrashBoxAnimationHandler::OnTriggerEnter(engine::Collider& other) {
  if (StorageRepresenter* stack = PlayerStack(other)) _storageRepresenter = stack;
}

void TrashBoxAnimationHandler::OnTriggerExit(engine::Collider& other) {
  StorageRepresenter* stack = PlayerStack(other);
  // The null test matters: for a collider that is not the player's, with no stack remembered, both
  // sides would be null and compare equal, and the lid would be told to close.
  if (!stack || stack != _storageRepresenter.Get()) return;
  if (engine::Animator* lid = _animator.Get()) lid->SetInteger("State", 0);
  _storageRepresenter = nullptr;
}

void TrashBoxAnimationHandler::OnAnimationEvent(int index) {
  _isOpen = index == 1;
}

StorageRepresenter* TrashBoxAnimationHandler::PlayerStack(const engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return nullptr;
  return player->GetComponentInChildren<StorageRepresenter>();
}
