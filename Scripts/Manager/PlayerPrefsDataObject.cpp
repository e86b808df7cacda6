#include "Scripts/Manager/PlayerPrefsDataObject.h"

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/JsonRecord.h"

namespace {

template <class Table, class List, class KeyOf>
bool Rebuild(Table& table, const List& list, KeyOf keyOf, std::string_view listName,
             std::string& error) {
  table.clear();
  for (const auto& record : list) {
    if (table.emplace(keyOf(*record), record).second) continue;
    error = std::string(listName) + " lists the same key twice";
    return false;
  }
  return true;
}

const auto kHashOf = [](const auto& record) { return record.Hash; };
const auto kTypeOf = [](const auto& record) { return record.Type; };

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
  Rebuild(Equipments, EquipmentList, kTypeOf, "EquipmentList", unused);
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
}

std::unique_ptr<PlayerPrefsDataObject> PlayerPrefsDataObject::Parse(std::string_view json,
                                                                    std::string& error) {
  auto record = std::make_unique<PlayerPrefsDataObject>();
  if (!engine::JsonRecord::Read(json, *record, error)) return nullptr;
  if (!record->RebuildTables(error)) return nullptr;
  return record;
}

bool PlayerPrefsDataObject::RebuildTables(std::string& error) {
  return Rebuild(EntityData, EntityDataList, kHashOf, "EntityDataList", error) &&
         Rebuild(ExchangeEntityData, ExchangeEntityDataList, kHashOf, "ExchangeEntityDataList",
                 error) &&
         Rebuild(UnlockEntityData, UnlockEntityDataList, kHashOf, "UnlockEntityDataList", error) &&
         Rebuild(QuestInvestResourceEntityData, QuestInvestResourceEntityDataList, kHashOf,
                 "QuestInvestResourceEntityDataList", error) &&
         Rebuild(Equipments, EquipmentList, kTypeOf, "EquipmentList", error) &&
         Rebuild(UpgradableEntityData, UpgradableEntityDataList, kHashOf,
                 "UpgradableEntityDataList", error) &&
         Rebuild(StoredResource, StoredResourceList, kHashOf, "StoredResourceList", error);
}

void PlayerPrefsDataObject::ResetData() {
  Resources.clear();
  ResourceManager::Init();
  EntityDataList.clear();
  EntityData.clear();
  ExchangeEntityDataList.clear();
  ExchangeEntityData.clear();
  UnlockEntityDataList.clear();
  UnlockEntityData.clear();
  QuestInvestResourceEntityDataList.clear();
  QuestInvestResourceEntityData.clear();
  CrystalInvestCount = 0;
  CrystalCollectCount = 0;
  std::string unused;
  Rebuild(Equipments, DefaultEquipment(), kTypeOf, "DefaultPlayerEquipment", unused);
}
