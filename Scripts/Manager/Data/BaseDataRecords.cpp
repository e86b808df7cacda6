/*
 * Binds the small records' members to the names their values are stored under. Those names are
 * data keys: change one here and values stored under the old name no longer match, while the C++
 * member can be renamed freely.
 */
#include "Scripts/Manager/Data/BaseDataRecords.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Texture.h"

void EmissionResource::Fields(engine::FieldVisitor& v) {
  v.Field("NeedEmissionCountToIncrease", NeedEmissionCountToIncrease);
  v.Field("SingleResourceCost", SingleResourceCost);
  v.Field("SpendResourceDelay", SpendResourceDelay);
}

void ExchangeEmissionResource::Fields(engine::FieldVisitor& v) {
  v.Field("NeedSpendResourceCount", NeedSpendResourceCount);
  v.Field("EmissionCount", EmissionCount);
}

void LevelInfo::Fields(engine::FieldVisitor& v) {
  v.Field("Prefab", Prefab);
  v.Field("Name", Name);
}

void BaseDataEntity::Fields(engine::FieldVisitor& v) {
  v.Field("Id", Id);
  v.Field("PrefabName", PrefabName);
  v.Field("ImageForCell", ImageForCell);
  v.Field("ResourceType", ResourceType);
  v.Field("Price", Price);
}
