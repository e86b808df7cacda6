#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Scripts/Manager/Data/SaveRecords.h"

// The player's progress: the record the progress file holds. Fields are declared in file order;
// the lookup tables are not saved and hold the very records of the list before them, so a
// record changed through a table is the one that is saved.
class PlayerPrefsDataObject {
 public:
  using PlayerResourceType = ::PlayerResourceType;
  template <class Record>
  using ByHash = std::unordered_map<std::string, std::shared_ptr<Record>>;

  int32_t TutorialLevel = 0;
  int32_t TutorialStage = 0;
  int32_t CurrentLevel = 1;
  int32_t CurrentLevelId = 0;
  bool FirstIslandEventSend = false;
  std::vector<int32_t> StartLevelSended;
  std::vector<int32_t> EndLevelSended;
  int32_t CrystalInvestCount = 0;
  int32_t CrystalCollectCount = 0;
  // 0 until the player inventory sets it from the base data.
  int32_t PlayerInventorySize = 0;
  std::vector<std::string> SendedTutorialAnalyticMessageList;
  // Replaced from the resource ledger at every save.
  ResourceAmountList Resources;
  std::vector<std::shared_ptr<EntityDataType>> EntityDataList;
  ByHash<EntityDataType> EntityData;
  std::vector<ResourceChangeProgress> ResourceChangeProgressList;
  std::vector<CellUnlockProgress> CellUnlockProgressInfoList;
  std::vector<std::shared_ptr<ExchangeEntityDataType>> ExchangeEntityDataList;
  ByHash<ExchangeEntityDataType> ExchangeEntityData;
  // May hold one hash several times; its table is therefore never rebuilt on load.
  std::vector<std::shared_ptr<TrashCleanProcessEntityDataType>> TrashCleanProcessEntityDataList;
  ByHash<TrashCleanProcessEntityDataType> TrashCleanProcessEntityData;
  std::vector<std::shared_ptr<InvestResourceEntityDataBase>> UnlockEntityDataList;
  ByHash<InvestResourceEntityDataBase> UnlockEntityData;
  std::vector<std::shared_ptr<QuestInvestResourceEntityDataType>> QuestInvestResourceEntityDataList;
  ByHash<QuestInvestResourceEntityDataType> QuestInvestResourceEntityData;
  std::vector<std::shared_ptr<UpgradableEntityDataType>> UpgradableEntityDataList;
  ByHash<UpgradableEntityDataType> UpgradableEntityData;
  std::vector<std::shared_ptr<EquipmentData>> EquipmentList;
  std::map<EquipmentType, std::shared_ptr<EquipmentData>> Equipments;
  std::vector<std::shared_ptr<StorageDataType>> StoredResourceList;
  ByHash<StorageDataType> StoredResource;
  // All zero until the player's start position is recorded.
  glm::vec3 PlayerPosition{0.0f, 0.0f, 0.0f};

  // A new record: the default equipment of the base data (copies of it) when the base data is
  // loaded, else no equipment.
  PlayerPrefsDataObject();

  void Fields(engine::FieldVisitor& v);

  // A new record with every field the text holds put over it and the lookup tables rebuilt;
  // null (with error) on malformed JSON, a value of the wrong type or a hash listed twice.
  static std::unique_ptr<PlayerPrefsDataObject> Parse(std::string_view json, std::string& error);
  // Starts the run over on this record: resources, unlock, exchange and quest records, crystal
  // counts and the equipment table. Writes nothing.
  void ResetData();

 private:
  bool RebuildTables(std::string& error);
};
