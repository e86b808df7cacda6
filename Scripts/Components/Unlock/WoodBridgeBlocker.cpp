/*
 * Switches on a configured scene object when a collider that resolves to the player enters this
 * object's trigger; other colliders are ignored, and nothing here switches it off again.
 */
#include "Scripts/Components/Unlock/WoodBridgeBlocker.h"

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void WoodBridgeBlocker::Fields(engine::FieldVisitor& v) {
  v.Field("_blockObject", _blockObject);
}

void WoodBridgeBlocker::OnTriggerEnter(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return;
  if (engine::SceneObject* block = _blockObject.Get()) block->SetActive(true);
}
