#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Manager/Data/BaseDataRecords.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/Data/DataAsset.h"

// The base data asset "Data": the game's tuning values and references to the eight table
// assets. The loaded asset is shared read-only; DataManager works on a copy, whose PrepareData
// fills the public tables with run-time copies of the stored ones.
class BaseDataScriptableObject : public DataAsset<BaseDataScriptableObject> {
 public:
  using TemplateRef = std::shared_ptr<const engine::Template>;

  std::vector<PlayerResourceType> ResourceAvailableAtNewGame;
  float PlayerInteractRange = 0.0f;
  int32_t PlayerSpeed = 0;
  int32_t DefaultPlayerInventorySize = 0;
  float ResourceChangeTime = 0.0f;
  float VecticalCreateResourceOffset = 0.0f;
  float DelayBeforeClearingInteraction = 0.0f;
  std::vector<TemplateRef> VisitorsModelList;
  int32_t HappyAnimationCount = 0;
  int32_t SadAnimationCount = 0;
  TemplateRef CustomerBase;
  TemplateRef ResidentBase;
  std::vector<TemplateRef> CustomerModelList;
  std::vector<EmissionResource> EmissionResourceList;

  std::shared_ptr<::CollectableResourceData> CollectableResourceData;
  std::shared_ptr<::ResourceExchangeData> ResourceExchangeData;
  std::shared_ptr<::DroppingResourceData> DroppingResourceData;
  std::shared_ptr<::ResourceViewData> ResourceViewData;
  std::shared_ptr<::EnemyData> EnemyData;
  std::shared_ptr<::PlayerBaseData> PlayerBaseData;
  std::shared_ptr<::CrystalProgressionViewData> CrystalProgressionViewData;
  std::shared_ptr<::EquipmentViewData> EquipmentViewData;

  TemplateRef TutorialLevel;
  std::vector<LevelInfo> LevelInfoList;
  std::vector<ExchangeEmissionResource> ExchangeEmissionResourceList;

  void Fields(engine::FieldVisitor& v);
  // Copies each stored table into its public field and prepares the copy, in declaration
  // order. False (with error) when a table lists a key twice or a table is missing.
  bool PrepareData(std::string& error);

 private:
  std::shared_ptr<const ::CollectableResourceData> _collectableResourceData;
  std::shared_ptr<const ::ResourceExchangeData> _resourceExchangeData;
  std::shared_ptr<const ::DroppingResourceData> _droppingResourceData;
  std::shared_ptr<const ::ResourceViewData> _resourceViewData;
  std::shared_ptr<const ::EnemyData> _enemyData;
  std::shared_ptr<const ::PlayerBaseData> _playerBaseData;
  std::shared_ptr<const ::CrystalProgressionViewData> _crystalProgressionViewData;
  std::shared_ptr<const ::EquipmentViewData> _equipmentViewData;
};
