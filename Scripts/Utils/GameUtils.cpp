/*
 * Looks up and edits the remaining-investment entries of a save record, and reads the shared base
 * data for a kind's model, its icon and the number of flights a payment shows. The lookups by kind
 * share one linear search that returns the list's own shared pointer, so a count changed through
 * it changes the record itself. Missing base data gives null, or a count of 1 for the flights.
 */
#include "Scripts/Utils/GameUtils.h"

#include <algorithm>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/LogSystem.h"

namespace {

std::shared_ptr<PlayerResourceType> FirstOfKind(const InvestResourceEntityDataBase& data,
                                                ResourceType kind) {
  const auto& list = data.RemainingInvestList;
  // Null slots are skipped, and with two entries of one kind only the earlier is ever found.
  const auto it = std::find_if(list.begin(), list.end(),
                               [kind](const auto& entry) { return entry && entry->Type == kind; });
  return it == list.end() ? nullptr : *it;
}

// Callers check HasResource first; a miss is their fault, reported rather than crashed on.
std::shared_ptr<PlayerResourceType> FirstOfKindOrLog(const InvestResourceEntityDataBase& data,
                                                     ResourceType kind) {
  auto entry = FirstOfKind(data, kind);
  if (!entry)
    LogSystem::Log("No remaining investment of kind " + std::to_string(static_cast<int32_t>(kind)) +
                       " for " + data.Hash,
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
  return entry;
}

}  // namespace

std::shared_ptr<PlayerResourceType> GameUtils::UpdateInvestResource(
    InvestResourceEntityDataBase& data, ResourceType kind, int32_t count) {
  auto entry = FirstOfKindOrLog(data, kind);
  if (entry) entry->Count = count;
  return entry;
}

bool GameUtils::HasResource(const InvestResourceEntityDataBase& data, ResourceType kind) {
  return FirstOfKind(data, kind) != nullptr;
}

std::shared_ptr<PlayerResourceType> GameUtils::SubtractResource(InvestResourceEntityDataBase& data,
                                                                ResourceType kind, int32_t count) {
  auto entry = FirstOfKindOrLog(data, kind);
  // The entry stays in the list at 0 or below, so HasResource still answers true: 3 less 5 leaves
  // -2.
  if (entry) entry->Count -= count;
  return entry;
}

std::shared_ptr<PlayerResourceType> GameUtils::GetRemainingItem(
    const InvestResourceEntityDataBase& data, size_t index) {
  const auto& list = data.RemainingInvestList;
  // The index counts raw slots, so a null slot inside the list also comes back as null.
  return index < list.size() ? list[index] : nullptr;
}

std::shared_ptr<const engine::Template> GameUtils::ResourceViewPrefab(ResourceType kind) {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base || !base->ResourceViewData) return nullptr;
  const auto& views = base->ResourceViewData->ResourceViews;
  const auto found = views.find(kind);
  return found == views.end() || !found->second ? nullptr : found->second->Prefab;
}

std::shared_ptr<const engine::Sprite> GameUtils::ResourceSprite(ResourceType kind) {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base || !base->ResourceViewData) return nullptr;
  const auto& views = base->ResourceViewData->ResourceViews;
  const auto found = views.find(kind);
  return found == views.end() || !found->second ? nullptr : found->second->Sptrite;
}

int32_t GameUtils::GetEmiisionCount(int32_t spendResource) {
  int32_t count = 1;
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base) return count;
  // The last entry whose threshold lies strictly below the payment wins, so the list has to run
  // from low to high thresholds. With 10 giving 2 and 50 giving 5, a payment of 10 shows 1 flight,
  // 50 shows 2 and 51 shows 5.
  for (const ExchangeEmissionResource& entry : base->ExchangeEmissionResourceList)
    if (entry.NeedSpendResourceCount < spendResource) count = entry.EmissionCount;
  return count;
}
