/*
 * Names the members of the table records to a field visitor, one call per member, in the order
 * written. What happens to a value is up to the visitor; these methods settle which members take
 * part and under which key. A key is a string of its own, so renaming a member leaves the key as
 * it was, while editing the string changes the name the visitor is given.
 */
#include "Scripts/Manager/Data/TableRecords.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"

void CollectableResource::Fields(engine::FieldVisitor& v) {
  v.Field("Id", Id);
  v.Field("DroppingResourceId", DroppingResourceId);
  v.Field("HitToDestroy", HitToDestroy);
  v.Field("RestoreDelay", RestoreDelay);
}

void ResourceExchange::Fields(engine::FieldVisitor& v) {
  v.Field("Id", Id);
  v.Field("TargetType", TargetType);
  v.Field("TargetCost", TargetCost);
  v.Field("ValueType", ValueType);
  v.Field("ValueCost", ValueCost);
}

void DroppingResource::Fields(engine::FieldVisitor& v) {
  v.Field("Id", Id);
  v.Field("ResourceType", ResourceType);
}

void ResourceView::Fields(engine::FieldVisitor& v) {
  v.Field("ResourceType", ResourceType);
  v.Field("Prefab", Prefab);
  v.Field("Sptrite", Sptrite);
}

void ResourceOutline::Fields(engine::FieldVisitor& v) {
  v.Field("ResourceType", ResourceType);
  v.Field("Color", Color);
  v.Field("OutlineWidth", OutlineWidth);
}

void EnemyDataType::Fields(engine::FieldVisitor& v) {
  v.Field("Id", Id);
  v.Field("Damage", Damage);
  v.Field("Health", Health);
}

void CrystalProgressionView::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("SpriteName", SpriteName);
  v.Field("Name", Name);
}

void EquipmentViewOnLevel::Fields(engine::FieldVisitor& v) {
  v.Field("Level", Level);
  v.Field("Sprite", Sprite);
  v.Field("EquipAnimationState", EquipAnimationState);
}

void EquipmentViewByType::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  // The elements are whole records, whose own members are named by EquipmentViewOnLevel::Fields.
  v.Field("EquipmentViewOnLevelList", EquipmentViewOnLevelList);
}
