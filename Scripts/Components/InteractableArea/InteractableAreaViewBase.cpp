#include "Scripts/Components/InteractableArea/InteractableAreaViewBase.h"

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Utils/GameUtils.h"

void InteractableAreaViewBase::OnTriggerEnter(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return;
  _playerMediator = player;
  SetActive();
}

void InteractableAreaViewBase::OnTriggerExit(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  // Found the way the enter found it, so a collider below the player's object leaves too.
  if (GameUtils::TryGetPlayerMediator(other, player) && _playerMediator == player) SetInactive();
}
