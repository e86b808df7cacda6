/*
 * Holds the payment path shared by the investment components. A derived Init chooses _currentData
 * and groups the stages; payments then change that record through GameUtils and end in
 * AfterPayment, which tidies the list and calls the stage hook.
 */
#include "Scripts/Components/Unlock/InvestRecord.h"

#include <algorithm>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/core/SceneObject.h"

InvestRecord::~InvestRecord() = default;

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
  // Cleared first so that a repeated Init does not double the stages. Within a kind the edited
  // order is kept, and the announcements depend on it.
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
  ResourceAmountList& list = _currentData->RemainingInvestList;
  const auto first = std::find_if(
      list.begin(), list.end(), [type](const auto& entry) { return entry && entry->Type == type; });
  // Erased before the stage hook runs: 3 owed less 3 paid leaves 0, the entry goes, and the hook
  // no longer finds it. Later entries move down by one, so indexes held across a payment are out
  // of date.
  if (first != list.end() && (*first)->Count <= 0) list.erase(first);
  UpdateAnimationByProgres(type);
}

PlayerResourceType InvestRecord::GetRemainingItem(int32_t index) const {
  const auto entry = GameUtils::GetRemainingItem(*_currentData, static_cast<size_t>(index));
  // An index that yields no entry gives a default item instead of a null access.
  return entry ? *entry : PlayerResourceType();
}

void InvestRecord::SetCurrentDataInvestList(ResourceAmountList list) {
  // Replaces the list without going through AfterPayment, so no stage is announced and entries at
  // 0 are not removed.
  _currentData->RemainingInvestList = std::move(list);
}
