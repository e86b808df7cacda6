/*
 * Binds the base data's tuning values and table references to their stored names, then turns the
 * shared read-only tables into private copies with their own lookups. Fields has to run first,
 * because PrepareData reads the private pointers that it fills. PrepareCopy handles one table: it
 * clones the stored one, lets the clone index itself, and puts the table's name in front of any
 * failure.
 */
#include "Scripts/Manager/BaseDataScriptableObject.h"

#include "engine/assets/FieldVisitor.h"

namespace {

template <class Table>
bool PrepareCopy(const std::shared_ptr<const Table>& stored, std::shared_ptr<Table>& copy,
                 std::string_view name, std::string& error) {
  // A reference left unset in the asset ends here with an error, before anything is dereferenced;
  // copy keeps its earlier value.
  if (!stored) {
    error = "the base data names no " + std::string(name) + " table";
    return false;
  }
  // The clone comes first and the indexing second, because the lookups hold pointers into the
  // lists of the very table they are built on. On a failed PrepareData the public field already
  // holds this clone, so its lookups must not be used.
  copy = std::make_shared<Table>(*stored);
  if (copy->PrepareData(error)) return true;
  // A nested cause reads, for example, "EquipmentViewData: EquipmentViewList lists the same type
  // and level twice".
  error = std::string(name) + ": " + error;
  return false;
}

}  // namespace

void BaseDataScriptableObject::Fields(engine::FieldVisitor& v) {
  v.Field("ResourceAvailableAtNewGame", ResourceAvailableAtNewGame);
  v.Field("PlayerInteractRange", PlayerInteractRange);
  v.Field("PlayerSpeed", PlayerSpeed);
  v.Field("DefaultPlayerInventorySize", DefaultPlayerInventorySize);
  v.Field("ResourceChangeTime", ResourceChangeTime);
  v.Field("VecticalCreateResourceOffset", VecticalCreateResourceOffset);
  v.Field("DelayBeforeClearingInteraction", DelayBeforeClearingInteraction);
  v.Field("VisitorsModelList", VisitorsModelList);
  v.Field("HappyAnimationCount", HappyAnimationCount);
  v.Field("SadAnimationCount", SadAnimationCount);
  v.Field("CustomerBase", CustomerBase);
  v.Field("ResidentBase", ResidentBase);
  v.Field("CustomerModelList", CustomerModelList);
  v.Field("EmissionResourceList", EmissionResourceList);
  // The underscored names fill the private const pointers. Their public namesakes are not visited,
  // so they stay null until PrepareData has run.
  v.Field("_collectableResourceData", _collectableResourceData);
  v.Field("_resourceExchangeData", _resourceExchangeData);
  v.Field("_droppingResourceData", _droppingResourceData);
  v.Field("_resourceViewData", _resourceViewData);
  v.Field("_enemyData", _enemyData);
  v.Field("_playerBaseData", _playerBaseData);
  v.Field("_crystalProgressionViewData", _crystalProgressionViewData);
  v.Field("_equipmentViewData", _equipmentViewData);
  v.Field("TutorialLevel", TutorialLevel);
  v.Field("LevelInfoList", LevelInfoList);
  v.Field("ExchangeEmissionResourceList", ExchangeEmissionResourceList);
}

bool BaseDataScriptableObject::PrepareData(std::string& error) {
  // The chain stops at the first failure: tables before it are already replaced by prepared
  // copies, those after it are untouched.
  return PrepareCopy(_collectableResourceData, CollectableResourceData, "CollectableResourceData",
                     error) &&
         PrepareCopy(_resourceExchangeData, ResourceExchangeData, "ResourceExchangeData", error) &&
         PrepareCopy(_droppingResourceData, DroppingResourceData, "DroppingResourceData", error) &&
         PrepareCopy(_resourceViewData, ResourceViewData, "ResourceViewData", error) &&
         PrepareCopy(_enemyData, EnemyData, "EnemyData", error) &&
         PrepareCopy(_playerBaseData, PlayerBaseData, "PlayerBaseData", error) &&
         PrepareCopy(_crystalProgressionViewData, CrystalProgressionViewData,
                     "CrystalProgressionViewData", error) &&
         PrepareCopy(_equipmentViewData, EquipmentViewData, "EquipmentViewData", error);
}
