#include "Scripts/Manager/PlayerPrefsDataObject.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/EnumEntries.h"

namespace {

// Equipments over EquipmentList, by kind; a kind listed twice fails.
bool RebuildEquipments(std::map<EquipmentType, std::shared_ptr<EquipmentData>>& table,
                       const std::vector<std::shared_ptr<EquipmentData>>& list,
                       std::string& error) {
  // Stops at the first repeat with the earlier kinds already in the table: for kinds A, B, A it
  // holds A and B and returns false. The pointers in the list must not be null, and the table
  // shares the records with the list it is given.
  table.clear();
  for (const auto& record : list) {
    if (table.emplace(record->Type, record).second) continue;
    error = "EquipmentList lists the same kind twice";
    return false;
  }
  return true;
}

// Copies, so that equipment levels the player gains never touch the base data.
std::vector<std::shared_ptr<EquipmentData>> DefaultEquipment() {
  std::vector<std::shared_ptr<EquipmentData>> equipment;
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base || !base->PlayerBaseData) return equipment;
  for (const EquipmentData& record : base->PlayerBaseData->DefaultPlayerEquipment)
    equipment.push_back(std::make_shared<EquipmentData>(record));
  return equipment;
}

void Warn(const std::string& line) {
  LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}

// A negative size would make the player's stack unbounded; 0 is "not set yet", which the
// player inventory fills from the base data.
void RepairInventorySize(PlayerPrefsDataObject& record) {
  if (record.PlayerInventorySize >= 0) return;
  Warn("Saved PlayerInventorySize " + std::to_string(record.PlayerInventorySize) +
       " is negative; taken as 0, the default size");
  record.PlayerInventorySize = 0;
}

std::string EquipmentName(EquipmentType type) {
  const auto value = static_cast<int64_t>(type);
  const std::string_view name = engine::FindEnumName(EnumEntries(type), value);
  return name.empty() ? std::to_string(value) : std::string(name);
}

// A kind the record lacks starts at its default level: an axe at 0 would leave every tree
// refusing the player.
void AddMissingDefaultEquipment(PlayerPrefsDataObject& record) {
  for (const auto& fallback : DefaultEquipment()) {
    if (record.Equipments.contains(fallback->Type)) continue;
    Warn("Saved EquipmentList has no " + EquipmentName(fallback->Type) +
         " entry; it starts at the default level " + std::to_string(fallback->Level));
    record.EquipmentList.push_back(fallback);
    record.Equipments.emplace(fallback->Type, fallback);
  }
}

// Version 0 left a kind missing from EquipmentList at level 0 (records made before the kind
// was among the defaults); from version 1 a missing kind is at its default level.
void UpgradeFromVersion0To1(PlayerPrefsDataObject& record) {
  AddMissingDefaultEquipment(record);
}

// Step n takes a record of version n to version n + 1.
using UpgradeStep = void (*)(PlayerPrefsDataObject&);
constexpr UpgradeStep kUpgradeSteps[] = {UpgradeFromVersion0To1};
static_assert(std::size(kUpgradeSteps) == PlayerPrefsDataObject::kSaveVersion);

// Levels only grow from the default equipment: a kind missing (from a file of this version) is
// added at its default, and a level below the default, or below 0 for a kind with none, is
// raised to it. How high a level may go is the stations' business (EquipmentUpgrader).
void RepairEquipment(PlayerPrefsDataObject& record) {
  AddMissingDefaultEquipment(record);
  const std::vector<std::shared_ptr<EquipmentData>> defaults = DefaultEquipment();
  for (const auto& entry : record.EquipmentList) {
    int32_t floor = 0;
    for (const auto& fallback : defaults)
      if (fallback->Type == entry->Type) floor = std::max(fallback->Level, 0);
    if (entry->Level >= floor) continue;
    Warn("Saved " + EquipmentName(entry->Type) + " level " + std::to_string(entry->Level) +
         " is below the default; taken as " + std::to_string(floor));
    entry->Level = floor;
  }
}

}  // namespace

PlayerPrefsDataObject::PlayerPrefsDataObject() : EquipmentList(DefaultEquipment()) {
  std::string unused;
  RebuildEquipments(Equipments, EquipmentList, unused);
}

void PlayerPrefsDataObject::Fields(engine::FieldVisitor& v) {
  // First, so that a newer file is recognised even when a later field no longer reads.
  v.Field("SaveVersion", SaveVersion);
  v.Field("TutorialLevel", TutorialLevel);
  v.Field("TutorialStage", TutorialStage);
  v.Field("CurrentLevel", CurrentLevel);
  v.Field("CurrentLevelId", CurrentLevelId);
  v.Field("FirstIslandEventSend", FirstIslandEventSend);
  v.Field("StartLevelSended", StartLevelSended);
  v.Field("EndLevelSended", EndLevelSended);
  v.Field("CrystalInvestCount", CrystalInvestCount);
  v.Field("CrystalCollectCount", CrystalCollectCount);
  v.Field("PlayerInventorySize", PlayerInventorySize);
  v.Field("SendedTutorialAnalyticMessageList", SendedTutorialAnalyticMessageList);
  v.Field("Resources", Resources);
  v.Field("EntityDataList", EntityDataList);
  v.Field("ResourceChangeProgressList", ResourceChangeProgressList);
  v.Field("CellUnlockProgressInfoList", CellUnlockProgressInfoList);
  v.Field("ExchangeEntityDataList", ExchangeEntityDataList);
  v.Field("TrashCleanProcessEntityDataList", TrashCleanProcessEntityDataList);
  v.Field("UnlockEntityDataList", UnlockEntityDataList);
  v.Field("QuestInvestResourceEntityDataList", QuestInvestResourceEntityDataList);
  v.Field("UpgradableEntityDataList", UpgradableEntityDataList);
  v.Field("EquipmentList", EquipmentList);
  v.Field("StoredResourceList", StoredResourceList);
  v.Field("PlayerPosition", PlayerPosition);
  v.Field("IslandProgressionList", IslandProgressionList);
}

std::unique_ptr<PlayerPrefsDataObject> PlayerPrefsDataObject::Parse(std::string_view json,
                                                                    std::string& error,
                                                                    bool* newer) {
  auto record = std::make_unique<PlayerPrefsDataObject>();
  record->SaveVersion = 0;
  const bool read = engine::JsonRecord::Read(json, *record, error);
  if (record->SaveVersion > kSaveVersion) {
    error = "save version " + std::to_string(record->SaveVersion) +
            " is newer than this game reads (" + std::to_string(kSaveVersion) + ")";
    if (newer) *newer = true;
    return nullptr;
  }
  if (!read) return nullptr;
  if (!RebuildEquipments(record->Equipments, record->EquipmentList, error)) return nullptr;
  record->Upgrade();
  RepairInventorySize(*record);
  RepairEquipment(*record);
  return record;
}

void PlayerPrefsDataObject::Upgrade() {
  for (int32_t version = std::max(SaveVersion, 0); version < kSaveVersion; ++version)
    kUpgradeSteps[version](*this);
  SaveVersion = kSaveVersion;
}

void PlayerPrefsDataObject::ResetData() {
  Resources.clear();
  ResourceManager::Init();
  EntityDataList.Clear();
  ExchangeEntityDataList.Clear();
  UnlockEntityDataList.Clear();
  QuestInvestResourceEntityDataList.Clear();
  // The chain follows the object states just cleared: it replays from them again.
  IslandProgressionList.Clear();
  CrystalInvestCount = 0;
  CrystalCollectCount = 0;
  std::string unused;
  RebuildEquipments(Equipments, DefaultEquipment(), unused);
}
