#include "Scripts/Manager/Data/SaveRecords.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"

namespace {

// A state this game never writes: the nearest of the three, with one line naming the object.
UnlockState ClampedState(int64_t saved, const std::string& hash) {
  const int64_t clamped = std::clamp(saved, static_cast<int64_t>(UnlockState::Locked),
                                     static_cast<int64_t>(UnlockState::Open));
  if (clamped != saved) {
    std::string line = "Saved state ";
    line.append(std::to_string(saved)).append(" of \"").append(hash);
    line.append("\" is not Locked, Unlocked or Open; taken as ").append(std::to_string(clamped));
    LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
  }
  return static_cast<UnlockState>(clamped);
}

std::string KindName(ResourceType type) {
  const auto value = static_cast<int64_t>(type);
  const std::string_view name = engine::FindEnumName(EnumEntries(type), value);
  return name.empty() ? std::to_string(value) : std::string(name);
}

// The price of the kind as edited: its first entry's count, 0 when the price lists none.
int32_t PriceOf(const InvestResourceEntityDataBase& price, ResourceType type) {
  for (const auto& entry : price.RemainingInvestList)
    if (entry && entry->Type == type) return entry->Count;
  return 0;
}

}  // namespace

// The state is read as a wide number and clamped here, as it is read, so that a bad one (even
// one beyond 32 bits) costs that record its state rather than make the whole progress file
// unreadable, as a strict enumeration would; an UnlockState cannot hold it until Bind.
void EntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  int64_t state = static_cast<int64_t>(State);
  v.Field("State", state);
  State = ClampedState(state, Hash);
}

std::string InvestResourceEntityDataBase::Clamp(const InvestResourceEntityDataBase& price) {
  std::string changed;
  for (const auto& entry : RemainingInvestList) {
    if (!entry) continue;
    const int32_t most = PriceOf(price, entry->Type);
    if (entry->Count <= most) continue;
    changed.append(changed.empty() ? "" : ", ").append(KindName(entry->Type));
    changed.append(" ").append(std::to_string(entry->Count)).append(" to ");
    changed.append(std::to_string(most));
    entry->Count = most;
  }
  std::erase_if(RemainingInvestList, [](const auto& entry) { return !entry || entry->Count <= 0; });
  if (changed.empty()) return {};
  return "owed more than its price; taken as the price: " + changed;
}

void InvestResourceEntityDataBase::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("RemainingInvestList", RemainingInvestList);
}

QuestInvestResourceEntityDataType::QuestInvestResourceEntityDataType(std::string hash,
                                                                     ResourceAmountList investList,
                                                                     int32_t id)
    : LocalQuestId(id) {
  Hash = std::move(hash);
  RemainingInvestList = std::move(investList);
}

void QuestInvestResourceEntityDataType::Fields(engine::FieldVisitor& v) {
  InvestResourceEntityDataBase::Fields(v);
  v.Field("LocalQuestId", LocalQuestId);
  v.Field("DisposableCompleteList", DisposableCompleteList);
}

void TrashCleanProcessEntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("HittedCount", HittedCount);
}

std::string TrashCleanProcessEntityDataType::Clamp(const TrashCleanProcessEntityDataType&) {
  if (HittedCount >= 0) return {};
  const std::string line = "hit count " + std::to_string(HittedCount) + " taken as 0";
  HittedCount = 0;
  return line;
}

void ExchangeEntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("RemainingCountForExchange", RemainingCountForExchange);
}

void UpgradableEntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("CurrentUpgradeStateIndex", CurrentUpgradeStateIndex);
}

void CellUnlockProgress::Fields(engine::FieldVisitor& v) {
  v.Field("CellId", CellId);
  v.Field("RemainingResources", RemainingResources);
}

void ResourceChangeProgress::Fields(engine::FieldVisitor& v) {
  v.Field("ChangerId", ChangerId);
  v.Field("ResourcesAmount", ResourcesAmount);
}

void EquipmentData::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Level", Level);
}

void StorageDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("ResourceList", ResourceList);
}
