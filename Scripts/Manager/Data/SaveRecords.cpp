/*
 * Reads and writes the nested records of the progress file and brings saved values that no longer
 * fit back into range. The same Fields method serves both directions, so the key strings are the
 * file format and renaming one cuts off existing saves. Clamp runs after reading, compares a
 * record with the scene's own values, and returns a line describing the change, or an empty string
 * when there is nothing to report.
 */
#include "Scripts/Manager/Data/SaveRecords.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"

namespace {

// Relies on Locked being the lowest state and Open the highest, with no gaps between them.
bool IsState(int64_t value) {
  return value >= static_cast<int64_t>(UnlockState::Locked) &&
         value <= static_cast<int64_t>(UnlockState::Open);
}

// Falls back to the number when the value has no name, so a message can still identify an unknown
// kind.
std::string KindName(ResourceType type) {
  const auto value = static_cast<int64_t>(type);
  const std::string_view name = engine::FindEnumName(EnumEntries(type), value);
  return name.empty() ? std::to_string(value) : std::string(name);
}

// The price of the kind as edited: its first entry's count, 0 when the price lists none.
int32_t PriceOf(const InvestResourceEntityDataBase& price, ResourceType type) {
  for (const auto& entry : price.RemainingInvestList)
    if (entry && entry->Type == type) return entry->Count;
  // Zero makes Clamp drop a kind that the price does not list.
  return 0;
}

}  // namespace

void EntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  // An unusable number kept from reading takes precedence over State. If the file holds 7, State
  // keeps its earlier value, 7 is remembered, and a later save offers 7 again.
  int64_t state = _unusableState.value_or(static_cast<int64_t>(State));
  v.Field("State", state);
  if (IsState(state)) {
    State = static_cast<UnlockState>(state);
    _unusableState.reset();
  } else {
    _unusableState = state;
  }
}

std::string EntityDataType::Clamp(const EntityDataType& sceneDefault) {
  if (!_unusableState) return {};
  const int64_t saved = *_unusableState;
  // Once this is cleared, the next save writes State, and a second Clamp has nothing to report.
  _unusableState.reset();
  State = sceneDefault.State;
  const std::string_view name =
      engine::FindEnumName(EnumEntries(State), static_cast<int64_t>(State));
  return "state " + std::to_string(saved) +
         " is not Locked, Unlocked or Open; taken as the scene's " + std::string(name);
}

// Example: with a price of WOOD 10, saved entries WOOD 15 and METAL 3 give "WOOD 15 to 10, METAL 3
// to 0"; WOOD stays with 10 and METAL is removed.
std::string InvestResourceEntityDataBase::Clamp(const InvestResourceEntityDataBase& price) {
  std::string changed;
  for (const auto& entry : RemainingInvestList) {
    if (!entry) continue;
    const int32_t most = PriceOf(price, entry->Type);
    if (entry->Count <= most) continue;
    changed.append(changed.empty() ? "" : ", ").append(KindName(entry->Type));
    changed.append(" ").append(std::to_string(entry->Count)).append(" to ");
    changed.append(std::to_string(most));
    // Writes through the shared pointer, so every holder of this entry sees the lowered count.
    entry->Count = most;
  }
  // Comes after the loop because clamping can produce new zeros. Null entries and counts that were
  // already zero or negative are removed too, without being mentioned in the returned text.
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
  // Hash and the list belong to the base class, which has no constructor taking them, so they are
  // assigned in the body.
  Hash = std::move(hash);
  RemainingInvestList = std::move(investList);
}

void QuestInvestResourceEntityDataType::Fields(engine::FieldVisitor& v) {
  // The qualified call runs the base version directly and keeps the shared keys ahead of the
  // quest's own.
  InvestResourceEntityDataBase::Fields(v);
  v.Field("LocalQuestId", LocalQuestId);
  v.Field("DisposableCompleteList", DisposableCompleteList);
}

void TrashCleanProcessEntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("HittedCount", HittedCount);
}

// The scene's record is not consulted, as zero is the lower bound whatever the scene says. The
// text is built before the reset so that it shows the saved count, such as -3.
std::string TrashCleanProcessEntityDataType::Clamp(const TrashCleanProcessEntityDataType&) {
  if (HittedCount >= 0) return {};
  const std::string line = "hit count " + std::to_string(HittedCount) + " taken as 0";
  HittedCount = 0;
  return line;
}

// This record and the ones below have no Clamp: their numbers stay as the file gave them, so code
// using them cannot assume a range.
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
