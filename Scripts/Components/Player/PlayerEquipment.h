#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "engine/core/Component.h"

// The pieces a character owns, each with its level, and the tool in hand. The entries are the
// progress record's own EquipmentList records, so a raised level is saved with the progress.
// Enemies carry one too and so share the player's levels.
class PlayerEquipment : public engine::Component {
 public:
  using Entry = std::shared_ptr<EquipmentData>;
  using LevelTable = std::vector<PlayerBaseData::EquipmentData>;

  // Puts that tool in hand and announces it with HandEquipmentChange.
  void Equip(EquipmentType type);
  Entry GetEquipmentData(EquipmentType type);
  void UpgradeLevel(EquipmentType type);
  int32_t GetEquipmentLevel(EquipmentType type);
  // Null only before the component is created.
  const Entry& CurrentEquipmentInHand() const { return _inHand; }
  // Melee damage of the weapon's level.
  float CurrentDamage();
  // What a character of this equipment holds: the entry in hand, or a bare hand at level 0 for
  // a character without equipment (or before it was created).
  static const EquipmentData& HeldBy(const PlayerEquipment* equipment);

  // The value a level table gives a level it has no entry for (a hand-edited save, a table
  // shorter than the stations reach): its last entry, so the character stays playable, with
  // one line saying so; 0 for an empty table.
  static float LastTableValue(const LevelTable& table, int32_t level, std::string_view tableName);
  static std::string_view TypeName(EquipmentType type);

 protected:
  void OnCreate() override;

 private:
  std::map<EquipmentType, Entry> _equipments;
  Entry _inHand;
};
