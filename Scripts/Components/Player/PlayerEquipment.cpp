/*
 * Keeps a map from equipment type to an entry shared with the progress record, and turns the
 * weapon's level into damage. Level reads, upgrades and equipping all go through GetEquipmentData,
 * which creates a missing entry. OnCreate has to fill the map before any lookup, or a type the
 * progress already holds would get a second entry at level 0.
 */
#include "Scripts/Components/Player/PlayerEquipment.h"

#include <limits>
#include <string>

#include "Scripts/Interfaces/Messages/CharacterMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"

void PlayerEquipment::OnCreate() {
  if (PlayerPrefsDataObject* record = DataManager::PlayerData())
    for (const Entry& entry : record->EquipmentList) _equipments.emplace(entry->Type, entry);
  // Runs after the map is filled, and leaves _inHand set from here on.
  Equip(EquipmentType::Hand);
}

void PlayerEquipment::Equip(EquipmentType type) {
  _inHand = GetEquipmentData(type);
  // _inHand is replaced before the message goes out, so a listener that reads it back sees the new
  // tool.
  HandEquipmentChange_Message message(_inHand);
  GEMP::Emit(message);
}

PlayerEquipment::Entry PlayerEquipment::GetEquipmentData(EquipmentType type) {
  if (const auto found = _equipments.find(type); found != _equipments.end()) return found->second;
  // Saves made before a kind existed lack it (the default equipment has no ranged weapon):
  // it starts at level 0 as a record of the progress, so what it gains is saved.
  auto entry = std::make_shared<EquipmentData>();
  entry->Type = type;
  if (PlayerPrefsDataObject* record = DataManager::PlayerData()) {
    // The same pointer goes into the record and the map below, so a later raise shows in both.
    // Without a record the entry lives only in this component.
    record->EquipmentList.push_back(entry);
    record->Equipments.emplace(type, entry);
  }
  LogSystem::Log("PlayerEquipment: the progress has no " + std::string(TypeName(type)) +
                     " entry; it starts at level 0",
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
  _equipments.emplace(type, entry);
  return entry;
}

void PlayerEquipment::UpgradeLevel(EquipmentType type) {
  // The reference outlives the temporary pointer because the map holds the entry too.
  int32_t& level = GetEquipmentData(type)->Level;
  // Stops at the maximum, as signed overflow is undefined.
  if (level < std::numeric_limits<int32_t>::max()) level += 1;
  DataManager::SaveSoon();
}

int32_t PlayerEquipment::GetEquipmentLevel(EquipmentType type) {
  return GetEquipmentData(type)->Level;
}

float PlayerEquipment::CurrentDamage() {
  const int32_t level = GetEquipmentLevel(EquipmentType::Weapon);
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base || !base->PlayerBaseData) return 0.0f;
  const PlayerBaseData& data = *base->PlayerBaseData;
  if (const auto found = data.PlayerWeaponDamages.find(level);
      found != data.PlayerWeaponDamages.end())
    return found->second->Value;
  // With entries for levels 0 to 5, level 8 misses the lookup and takes the list's last value.
  return LastTableValue(data.PlayerWeaponDamageList, level, "PlayerWeaponDamageList");
}

float PlayerEquipment::LastTableValue(const LevelTable& table, int32_t level,
                                      std::string_view tableName) {
  const std::string what =
      std::string(tableName) + " has no entry for level " + std::to_string(level);
  if (table.empty()) {
    LogSystem::Log(what + " and is empty; the value is 0", LogSystem::LogImportance::important,
                   LogSystem::NotificationType::Error);
    return 0.0f;
  }
  LogSystem::Log(what + "; its last entry stands in", LogSystem::LogImportance::important,
                 LogSystem::NotificationType::Warning);
  // Last by position in the list, whatever level that entry has.
  return table.back().Value;
}

std::string_view PlayerEquipment::TypeName(EquipmentType type) {
  // A value that matches no single enumerator finds no name.
  const std::string_view name = engine::FindEnumName(EnumEntries(type), static_cast<int64_t>(type));
  return name.empty() ? "combined equipment" : name;
}

const EquipmentData& PlayerEquipment::HeldBy(const PlayerEquipment* equipment) {
  static const EquipmentData bareHand{};
  // The bare hand lasts as long as the program; a held entry's reference is good only while
  // something still owns that entry.
  return equipment && equipment->_inHand ? *equipment->_inHand : bareHand;
}
