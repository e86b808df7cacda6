/*
 * Moves resources from a player standing in the trigger towards an object's price. Entering starts
 * a delay, its completion sets _canChange, and from then on each OnTriggerStay either takes
 * carried items or, in ledger mode, only works out an offer. Leaving withdraws the permission, so
 * the next entry waits again.
 */
#include "Scripts/Components/Unlock/UnlockArea.h"

#include <algorithm>

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/System/TimerSkipAppPause.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

UnlockArea::UnlockArea() : _delayTimer(std::make_unique<TimerSkipAppPause>()) {}

UnlockArea::~UnlockArea() = default;

void UnlockArea::Fields(engine::FieldVisitor& v) {
  v.Field("_delay", _delay);
  v.Field("_takeFromHand", _takeFromHand);
  v.Field("_resourceSource", _resourceSource);
  v.Field("UnlockEntityData", UnlockEntityData);
  v.Field("_countStorage", _countStorage);
}

void UnlockArea::OnStart() {
  // Only logged: the trigger handlers test both references themselves and do nothing without them.
  if (!UnlockEntityData || !_countStorage)
    LogSystem::LogMissingSetting("UnlockArea", GetSceneObject().Name(),
                                 UnlockEntityData ? "_countStorage" : "UnlockEntityData");
  _delayTimer->Subscribe();
  _delayTimer->OnTimerComplete.push_back([this] { _canChange = true; });
}

void UnlockArea::OnDestroy() {
  _delayTimer->Unsubscribe();
}

void UnlockArea::OnTriggerEnter(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return;
  _delayTimer->SetTimer(_delay);
  _delayTimer->StartTimer();
}

void UnlockArea::OnTriggerExit(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return;
  // Without the stop, a delay still running would set _canChange after the player has left, and
  // the next entry would pay without waiting.
  if (_delayTimer->IsActive()) _delayTimer->StopTimer();
  _canChange = false;
}

void UnlockArea::OnTriggerStay(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  // With Resident as the source, nothing is taken or offered here.
  if (_resourceSource != UnlockAreaResourceSource::Player || !_canChange ||
      !GameUtils::TryGetPlayerMediator(other, player))
    return;
  _takeFromTransform = &player->GetSceneObject();
  const ::InvestEntityData* invest = UnlockEntityData.Get();
  if (!invest || invest->LeftInvestCountIsEmpty()) return;
  if (!_takeFromHand) return OfferFromLedger();
  if (StorageBase* carried = other.GetSceneObject().GetComponentInChildren<StorageBase>())
    TakeFromHand(*carried);
}

// One item of each needed kind per step. An entry paid off leaves the list at once and the walk
// goes on at the next index, so the entry that moved into its place waits for the next step.
void UnlockArea::TakeFromHand(StorageBase& from) {
  ::InvestEntityData& invest = *UnlockEntityData;
  StorageBase* into = _countStorage.Get();
  if (!into) return;
  // The size is read anew on each pass because a payment can shorten the list. With 1, 5 and 2
  // owed, paying off the first moves the 5 to index 0 and the walk continues at index 1 with the
  // 2.
  for (size_t i = 0; i < invest.RemainingInvestList().size(); ++i) {
    if (into->IsFull()) return;
    const PlayerResourceType entry = *invest.RemainingInvestList()[i];
    if (entry.Count <= 0 || !from.HasResourceByType(entry.Type)) continue;
    into->AddResource(from.GetResourceByType(entry.Type));
    invest.SubtractResource(entry.Type, 1);
    // Opening depends on the storage being full, not on the list being empty, so its capacity has
    // to match the total price: with 10 owed in all and room for 10, the tenth item opens the
    // object. The test at the top of the loop then ends the walk, so this step opens it once.
    if (!into->IsFull()) continue;
    if (EntityData* opened = invest.InvestedEntityData.Get())
      opened->ChangeState(UnlockState::Open);
  }
}

void UnlockArea::OfferFromLedger() {
  _ledgerOffer.clear();
  for (const auto& entry : UnlockEntityData->RemainingInvestList()) {
    if (!entry || entry->Count <= 0) continue;
    const int32_t held = ResourceManager::GetResourceCountByType(entry->Type, false);
    // Holding 30 of 50 owed offers 30, holding 80 offers 50, and holding none adds no entry.
    const int32_t amount = std::min(held, entry->Count);
    if (amount > 0 && ResourceManager::HasResourceByType(entry->Type, amount, false))
      _ledgerOffer.emplace_back(entry->Type, amount);
  }
}
