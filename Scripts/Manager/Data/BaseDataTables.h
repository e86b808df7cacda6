/*
 * Pairs the lists that come from the asset files with maps derived from them, for direct lookup by
 * id, level or type. The maps start empty, are filled by PrepareData and own nothing: their
 * entries point at elements held by vectors of the same object. Copying a prepared table would
 * copy pointers into the source's lists, so a copy has to be prepared itself before its maps are
 * used. Loading comes from the DataAsset base, which calls the table's Fields.
 */
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Scripts/Manager/Data/DataAsset.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/Manager/Data/TableRecords.h"

// The eight table assets of the base data. Each stores its lists as loaded; PrepareData, run on
// the run-time copy, builds the lookup tables over them (pointers into the copy's own lists) and
// fails on a repeated key.

class CollectableResourceData : public DataAsset<CollectableResourceData> {
 public:
  std::vector<CollectableResource> CollectableResourceList;
  // Keyed by Id. Anything that reallocates or clears CollectableResourceList leaves these pointers
  // dangling.
  std::unordered_map<int32_t, CollectableResource*> CollectableResources;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};

class ResourceExchangeData : public DataAsset<ResourceExchangeData> {
 public:
  std::vector<ResourceExchange> ResourceExchangeList;
  // Keyed by Id. The pointers are not const, so a write through them changes the list element in
  // this table.
  std::unordered_map<int32_t, ResourceExchange*> ResourceExchanges;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};

class DroppingResourceData : public DataAsset<DroppingResourceData> {
 public:
  std::vector<DroppingResource> DroppingResourceList;
  // Keyed by Id. Look up with find: operator[] on an unknown id would insert a null pointer.
  std::unordered_map<int32_t, DroppingResource*> DroppingResources;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};

class ResourceViewData : public DataAsset<ResourceViewData> {
 public:
  std::vector<ResourceView> ResourceViewList;
  std::vector<ResourceOutline> ResourceOutlineList;
  engine::Color HasResourceTextColor;
  engine::Color NotEnoughtResourceTextColor;
  float CreatedResourceStartScale = 0.0f;
  float CreatedResourceEndScale = 1.0f;
  float DisappearResourceEndScale = 0.0f;
  // Views and outlines are indexed separately, so a resource type may have one without the other;
  // check each lookup on its own.
  std::unordered_map<ResourceType, ResourceView*> ResourceViews;
  std::unordered_map<ResourceType, ResourceOutline*> ResourceOutlines;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};

class EnemyData : public DataAsset<EnemyData> {
 public:
  std::vector<EnemyDataType> EnemyList;
  // Keyed by the enemy record's Id, not by its position in EnemyList.
  std::unordered_map<int32_t, EnemyDataType*> Enemies;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};

class PlayerBaseData : public DataAsset<PlayerBaseData> {
 public:
  // A value per equipment level: health of helmets and armour, damage of weapons.
  class EquipmentData {
   public:
    int32_t Level = 0;
    float Value = 0.0f;

    void Fields(engine::FieldVisitor& v);
  };

  // The leading :: picks the global record of type and level. Without it the nested class above
  // would be meant, which has a level and a value but no type.
  std::vector<::EquipmentData> DefaultPlayerEquipment;
  std::vector<EquipmentData> PlayerHelmetHealthList;
  std::vector<EquipmentData> PlayerArmorHealthList;
  std::vector<EquipmentData> PlayerWeaponDamageList;
  float RestoreHealthDelay = 0.0f;
  float RestoreHealthTime = 0.0f;
  // Keyed by Level and built from PlayerWeaponDamageList alone, so helmet and armour values have
  // to be searched in their lists.
  std::unordered_map<int32_t, EquipmentData*> PlayerWeaponDamages;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};

class CrystalProgressionViewData : public DataAsset<CrystalProgressionViewData> {
 public:
  std::vector<CrystalProgressionView> CrystalProgressionViewList;
  // Keyed by the record's Type and valid only while CrystalProgressionViewList keeps its elements
  // in place.
  std::unordered_map<ResourceType, CrystalProgressionView*> CrystalProgressionViews;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};

class EquipmentViewData : public DataAsset<EquipmentViewData> {
 public:
  using Key = std::pair<EquipmentType, int32_t>;

  std::vector<EquipmentViewByType> EquipmentViewList;
  // An ordered map, because std::pair can be compared with less-than but has no standard hash. The
  // key joins type and level, such as Hand and 2. The pointers reach into the inner per-type
  // lists, so those must not be resized after PrepareData either.
  std::map<Key, EquipmentViewOnLevel*> EquipmentViews;

  void Fields(engine::FieldVisitor& v);
  bool PrepareData(std::string& error);
};
