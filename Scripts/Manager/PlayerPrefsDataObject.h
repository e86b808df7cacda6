#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/Manager/Data/SavedRecordList.h"

// The player's progress: the record the progress file holds. Fields are declared in file order.
// Saved scene objects are kept by hash in SavedRecordLists, whose look-up tables are not saved;
// Equipments is the table by kind over EquipmentList, holding the very same records.
class PlayerPrefsDataObject {
 public:
  using PlayerResourceType = ::PlayerResourceType;

  // The shape of the record this build writes. A file without the field is version 0; an older
  // one is brought up to this by the named upgrade steps as it is read, a newer one is refused.
  static constexpr int32_t kSaveVersion = 1;

  int32_t SaveVersion = kSaveVersion;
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
  SavedRecordList<EntityDataType> EntityDataList;
  std::vector<ResourceChangeProgress> ResourceChangeProgressList;
  std::vector<CellUnlockProgress> CellUnlockProgressInfoList;
  SavedRecordList<ExchangeEntityDataType> ExchangeEntityDataList;
  // Existing files list one hash many times: this table used not to be rebuilt on load, so
  // every run appended another record. The first is the one in use.
  SavedRecordList<TrashCleanProcessEntityDataType> TrashCleanProcessEntityDataList{
      RepeatedHash::FirstWins};
  SavedRecordList<InvestResourceEntityDataBase> UnlockEntityDataList;
  SavedRecordList<QuestInvestResourceEntityDataType> QuestInvestResourceEntityDataList;
  SavedRecordList<UpgradableEntityDataType> UpgradableEntityDataList;
  std::vector<std::shared_ptr<EquipmentData>> EquipmentList;
  std::map<EquipmentType, std::shared_ptr<EquipmentData>> Equipments;
  SavedRecordList<StorageDataType> StoredResourceList;
  // All zero until the player's start position is recorded.
  glm::vec3 PlayerPosition{0.0f, 0.0f, 0.0f};
  // Where each chain of islands stands; files from before it replay the chain from the states.
  SavedRecordList<IslandProgressionDataType> IslandProgressionList;

  // A new record: the default equipment of the base data (copies of it) when the base data is
  // loaded, else no equipment.
  PlayerPrefsDataObject();

  void Fields(engine::FieldVisitor& v);

  // A new record with every field the text holds put over it, upgraded to kSaveVersion, its
  // look-up tables rebuilt and its hostile values repaired (each with one line); null (with
  // error) on malformed JSON, a value of the wrong type, a hash or an equipment kind listed
  // twice (the trash-clean list may repeat a hash), or a version newer than kSaveVersion, which
  // also sets *newer.
  static std::unique_ptr<PlayerPrefsDataObject> Parse(std::string_view json, std::string& error,
                                                      bool* newer = nullptr);
  // Brings a record read as version SaveVersion up to kSaveVersion, one named step at a time.
  void Upgrade();
  // Starts the run over on this record: resources, unlock, exchange and quest records, crystal
  // counts and the equipment table. Writes nothing.
  void ResetData();
};
