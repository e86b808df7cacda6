#include "Scripts/Manager/Data/SaveRecords.h"

#include <algorithm>
#include <string>

#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"

namespace {

// A state this game never writes: the nearest of the three, with one line naming the object.
UnlockState ClampedState(int32_t saved, const std::string& hash) {
  const int32_t clamped = std::clamp(saved, static_cast<int32_t>(UnlockState::Locked),
                                     static_cast<int32_t>(UnlockState::Open));
  if (clamped != saved) {
    std::string line = "Saved state ";
    line.append(std::to_string(saved)).append(" of \"").append(hash);
    line.append("\" is not Locked, Unlocked or Open; taken as ").append(std::to_string(clamped));
    LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
  }
  return static_cast<UnlockState>(clamped);
}

}  // namespace

// The state is read as a plain number, so that a bad one costs that record its state rather
// than make the whole progress file unreadable, as a strict enumeration would.
void EntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  int32_t state = static_cast<int32_t>(State);
  v.Field("State", state);
  State = ClampedState(state, Hash);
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

void IslandProgressionDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("CurrentIslandIndex", CurrentIslandIndex);
  v.Field("RemainingProgressionList", RemainingProgressionList);
}
