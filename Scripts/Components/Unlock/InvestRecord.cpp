/*
 * Keeps an investment's cost in the progress record: payments change the bound record, and
 * AfterPayment drops a settled entry, so an empty list means nothing is owed. Binding must come
 * before the loading-complete call, because it sets _restored, which decides whether OnUpdate may
 * open the invested object a frame later.
 */
#include "Scripts/Components/Unlock/InvestRecord.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/core/SceneObject.h"

InvestRecord::~InvestRecord() = default;

// An override must call this, as it puts the component on the bus that delivers I_LoadingComplete.
void InvestRecord::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void InvestRecord::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void InvestRecord::BindSavedRecord() {
  // The hash is the invested EntityData's, which reports an empty one itself.
  const std::string hash = InvestedHash();
  // An invested object with an empty hash is given no list to bind to, as an empty hash cannot
  // name a record.
  PlayerPrefsDataObject* save =
      hash.empty() && InvestedEntityData.Get() ? nullptr : DataManager::PlayerData();
  SavedRecordList<InvestResourceEntityDataBase>* list =
      save ? &save->UnlockEntityDataList : nullptr;
  // Looked up before Bind, which lists the scene's cost when the hash is missing; afterwards a new
  // record could not be told from a restored one.
  _restored = list && !hash.empty() && list->Find(hash);
  _currentData = SavedState::Bind(list, hash, Data, GetSceneObject().Name());
  if (!save) Data->Hash = hash;
}

void InvestRecord::I_LoadingComplete(Payload*) {
  _openOnNextFrame = _restored;
}

// A frame after the level has loaded, when every listener of the opening (the island chain
// above all) is in play, whatever order the bus told them in.
void InvestRecord::OnUpdate() {
  if (!_openOnNextFrame) return;
  _openOnNextFrame = false;
  EntityData* invested = InvestedEntityData.Get();
  if (!LeftInvestCountIsEmpty() || !invested || invested->CurrentData->State == UnlockState::Open)
    return;
  invested->ChangeState(UnlockState::Open);
}

void InvestRecord::Fields(engine::FieldVisitor& v) {
  v.Field("InvestedEntityData", InvestedEntityData);
  v.Field("Data", Data);
  v.Field("InvestAnimationList", InvestAnimationList);
}

engine::SceneObject* InvestRecord::InvestedEntityDataGameobject() const {
  const EntityData* data = InvestedEntityData.Get();
  return data ? &data->GetSceneObject() : nullptr;
}

std::string InvestRecord::InvestedHash() const {
  const EntityData* data = InvestedEntityData.Get();
  return data ? data->CurrentData->Hash : std::string();
}

void InvestRecord::GroupAnimations() {
  // Clearing lets Init run again without doubling the stages; push_back keeps the edited order
  // within a kind, which decides how many stages are announced.
  InvestAnimations.clear();
  for (const InvestAnimation& stage : InvestAnimationList)
    InvestAnimations[stage.Type].push_back(stage);
}

bool InvestRecord::HasResource(ResourceType type) const {
  return GameUtils::HasResource(*_currentData, type);
}

void InvestRecord::SubtractResource(ResourceType type, int32_t count) {
  GameUtils::SubtractResource(*_currentData, type, count);
  AfterPayment(type);
}

void InvestRecord::UpdateInvestResource(ResourceType type, int32_t count) {
  GameUtils::UpdateInvestResource(*_currentData, type, count);
  AfterPayment(type);
}

void InvestRecord::AfterPayment(ResourceType type) {
  DataManager::SaveSoon();
  ResourceAmountList& list = _currentData->RemainingInvestList;
  const auto first = std::find_if(
      list.begin(), list.end(), [type](const auto& entry) { return entry && entry->Type == type; });
  // A Count of 3 reduced by 3 is 0, so the entry leaves the list; the stage update that follows
  // then finds no such kind, unless a second entry of it remains.
  if (first != list.end() && (*first)->Count <= 0) list.erase(first);
  UpdateAnimationByProgres(type);
}

PlayerResourceType InvestRecord::GetRemainingItem(int32_t index) const {
  const auto entry = GameUtils::GetRemainingItem(*_currentData, static_cast<size_t>(index));
  // A null entry yields a default PlayerResourceType instead of being dereferenced.
  return entry ? *entry : PlayerResourceType();
}

void InvestRecord::SetCurrentDataInvestList(ResourceAmountList list) {
  _currentData->RemainingInvestList = std::move(list);
}
