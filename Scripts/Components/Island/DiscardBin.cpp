/*
 * Takes unwanted items off a player who stands in the trigger, one at a time. Entering sets the
 * first due time, and each stay callback past that time looks for one item to destroy and sets the
 * next.
 */
#include "Scripts/Components/Island/DiscardBin.h"

#include <set>

#include "Scripts/Components/Island/IslandSupply.h"
#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

void DiscardBin::Fields(engine::FieldVisitor& v) {
  v.Field("Delay", Delay);
}

void DiscardBin::OnTriggerEnter(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  // The first item also waits a full Delay, so a player who crosses the bin faster loses nothing.
  if (GameUtils::TryGetPlayerMediator(other, player))
    _nextTake = static_cast<float>(engine::Time::GameTime()) + Delay;
}

// The top of the stack first, as a player unloads a pile by hand.
void DiscardBin::OnTriggerStay(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return;
  if (static_cast<float>(engine::Time::GameTime()) < _nextTake) return;
  auto* carried = player->GetSceneObject().GetComponentInChildren<PlayerInventory>();
  if (!carried || carried->IsEmpty()) return;
  const std::set<ResourceType> asked = IslandSupply::AskedKinds(GetSceneObject().GetScene());
  const auto& items = carried->CurrentResourceList;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->IsFree() || asked.contains(it->Type())) continue;
    // A copy: the removal takes the entry the iterator points at.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const StorageBase::InventoryItem taken = *it;
    carried->RemoveResource(taken);
    taken.Item->Destroy();
    _nextTake = static_cast<float>(engine::Time::GameTime()) + Delay;
    // One item per call: the removal changes the list being walked, so the loop must not go on.
    // With Delay 0.15, ten items take at least 1.5 seconds from entering.
    return;
  }
}
