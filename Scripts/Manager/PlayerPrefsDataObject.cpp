#include "Scripts/Manager/PlayerPrefsDataObject.h"

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/JsonRecord.h"

namespace {

// Equipments over EquipmentList, by kind; a kind listed twice fails.
bool RebuildEquipments(std::map<EquipmentType, std::shared_ptr<EquipmentData>>& table,
                       const std::vector<std::shared_ptr<EquipmentData>>& list,
                       std::string& error) {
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

}  // namespace

PlayerPrefsDataObject::PlayerPrefsDataObject() : EquipmentList(DefaultEquipment()) {
  std::string unused;
  RebuildEquipments(Equipments, EquipmentList, unused);
}

void PlayerPrefsDataObject::Fields(engine::FieldVisitor& v) {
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
                                                                    std::string& error) {
  auto record = std::make_unique<PlayerPrefsDataObject>();
  if (!engine::JsonRecord::Read(json, *record, error)) return nullptr;
  if (!RebuildEquipments(record->Equipments, record->EquipmentList, error)) return nullptr;
  return record;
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
