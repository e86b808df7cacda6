#include "Scripts/Manager/Data/SaveRecords.h"

#include "engine/assets/FieldVisitor.h"

void EntityDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("State", State);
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
