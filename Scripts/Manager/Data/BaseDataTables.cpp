/*
 * Ties the base data tables to their JSON keys and builds the lookup tables that the rest of the
 * game searches. Fields hands each stored list to the visitor, and PrepareData then indexes
 * whatever the lists hold at that moment, so it has to run after loading and again after a list
 * changes. A key listed twice makes PrepareData return false with the reason in error.
 */
#include "Scripts/Manager/Data/BaseDataTables.h"

#include "Scripts/Manager/Data/TableIndex.h"
#include "engine/assets/FieldVisitor.h"

namespace {

// A row whose hit count is never reached (0, below, or left out) is a tree that never falls.
std::string RowThatNeverFalls(const std::vector<CollectableResource>& rows) {
  // Stops at the first bad row; an empty result means that the rows pass. With hit counts 3 and 0
  // the text names row 1, since rows count from zero.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].HitToDestroy > 0) continue;
    return "row " + std::to_string(i) + " (Id " + std::to_string(rows[i].Id) +
           "): HitToDestroy must be 1 or more, got " + std::to_string(rows[i].HitToDestroy);
  }
  return {};
}

}  // namespace

void CollectableResourceData::Fields(engine::FieldVisitor& v) {
  // The check captures this and reads the member list when it is called, so it sees the rows as
  // they are then.
  v.Field("CollectableResourceList", CollectableResourceList,
          [this] { return RowThatNeverFalls(CollectableResourceList); });
}

bool CollectableResourceData::PrepareData(std::string& error) {
  return BuildTableIndex(
      CollectableResources, CollectableResourceList, [](const auto& r) { return r.Id; },
      "CollectableResourceList", error);
}

void ResourceExchangeData::Fields(engine::FieldVisitor& v) {
  v.Field("ResourceExchangeList", ResourceExchangeList);
}

bool ResourceExchangeData::PrepareData(std::string& error) {
  return BuildTableIndex(
      ResourceExchanges, ResourceExchangeList, [](const auto& r) { return r.Id; },
      "ResourceExchangeList", error);
}

void DroppingResourceData::Fields(engine::FieldVisitor& v) {
  v.Field("DroppingResourceList", DroppingResourceList);
}

bool DroppingResourceData::PrepareData(std::string& error) {
  return BuildTableIndex(
      DroppingResources, DroppingResourceList, [](const auto& r) { return r.Id; },
      "DroppingResourceList", error);
}

void ResourceViewData::Fields(engine::FieldVisitor& v) {
  v.Field("ResourceViewList", ResourceViewList);
  v.Field("ResourceOutlineList", ResourceOutlineList);
  v.Field("HasResourceTextColor", HasResourceTextColor);
  v.Field("NotEnoughtResourceTextColor", NotEnoughtResourceTextColor);
  v.Field("CreatedResourceStartScale", CreatedResourceStartScale);
  v.Field("CreatedResourceEndScale", CreatedResourceEndScale);
  v.Field("DisappearResourceEndScale", DisappearResourceEndScale);
}

bool ResourceViewData::PrepareData(std::string& error) {
  // A generic lambda, because the view rows and the outline rows are different types that share a
  // ResourceType field.
  const auto kindOf = [](const auto& r) { return r.ResourceType; };
  // The && stops at the first failure: a repeated kind among the views leaves the outlines
  // unindexed and keeps the views' error text.
  return BuildTableIndex(ResourceViews, ResourceViewList, kindOf, "ResourceViewList", error) &&
         BuildTableIndex(ResourceOutlines, ResourceOutlineList, kindOf, "ResourceOutlineList",
                         error);
}

void EnemyData::Fields(engine::FieldVisitor& v) {
  v.Field("EnemyList", EnemyList);
}

bool EnemyData::PrepareData(std::string& error) {
  return BuildTableIndex(
      Enemies, EnemyList, [](const auto& r) { return r.Id; }, "EnemyList", error);
}

void PlayerBaseData::EquipmentData::Fields(engine::FieldVisitor& v) {
  v.Field("Level", Level);
  v.Field("Value", Value);
}

void PlayerBaseData::Fields(engine::FieldVisitor& v) {
  v.Field("DefaultPlayerEquipment", DefaultPlayerEquipment);
  v.Field("PlayerHelmetHealthList", PlayerHelmetHealthList);
  v.Field("PlayerArmorHealthList", PlayerArmorHealthList);
  v.Field("PlayerWeaponDamageList", PlayerWeaponDamageList);
  v.Field("RestoreHealthDelay", RestoreHealthDelay);
  v.Field("RestoreHealthTime", RestoreHealthTime);
}

// Only the weapon damages are indexed, by Level. The helmet and armor lists stay plain lists, and
// repeated levels in them are not looked for here.
bool PlayerBaseData::PrepareData(std::string& error) {
  return BuildTableIndex(
      PlayerWeaponDamages, PlayerWeaponDamageList, [](const auto& r) { return r.Level; },
      "PlayerWeaponDamageList", error);
}

void CrystalProgressionViewData::Fields(engine::FieldVisitor& v) {
  v.Field("CrystalProgressionViewList", CrystalProgressionViewList);
}

bool CrystalProgressionViewData::PrepareData(std::string& error) {
  return BuildTableIndex(
      CrystalProgressionViews, CrystalProgressionViewList, [](const auto& r) { return r.Type; },
      "CrystalProgressionViewList", error);
}

void EquipmentViewData::Fields(engine::FieldVisitor& v) {
  v.Field("EquipmentViewList", EquipmentViewList);
}

// Flattens two nested lists into one table keyed by type and level. The table stores addresses of
// rows inside EquipmentViewList, so growing or replacing those lists afterwards leaves the entries
// dangling, and a copied object needs its own PrepareData call to point at its own rows.
bool EquipmentViewData::PrepareData(std::string& error) {
  // Without this a second call would find its own earlier keys and report them as duplicates.
  EquipmentViews.clear();
  for (EquipmentViewByType& byType : EquipmentViewList) {
    for (EquipmentViewOnLevel& onLevel : byType.EquipmentViewOnLevelList) {
      // emplace keeps the existing entry and reports false when the key is taken. Levels 1, 2, 1
      // under one type fail at the third row, with the first two already in the table.
      if (EquipmentViews.emplace(Key{byType.Type, onLevel.Level}, &onLevel).second) continue;
      error = "EquipmentViewList lists the same type and level twice";
      return false;
    }
  }
  return true;
}
