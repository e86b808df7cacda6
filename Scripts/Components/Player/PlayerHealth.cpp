/*
 * Derives maximum health from helmet and armour levels and runs the refill after damage. A hit
 * restarts the timer, the timer's completion calls StartRestoring, and OnUpdate then raises the
 * health until it is full. Death and respawn cancel both the wait and the refill.
 */
#include "Scripts/Components/Player/PlayerHealth.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

const PlayerBaseData* BaseData() {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  return base ? base->PlayerBaseData.get() : nullptr;
}

// The entry at position n serves level n.
float HealthOfLevel(const PlayerEquipment::LevelTable& table, const EquipmentData* entry,
                    std::string_view tableName) {
  // No entry counts as level 0. In a table of five values, level 4 reads the fifth; level 5 or a
  // negative level falls back to the last one.
  const int32_t level = entry ? entry->Level : 0;
  if (level >= 0 && static_cast<size_t>(level) < table.size())
    return table[static_cast<size_t>(level)].Value;
  return PlayerEquipment::LastTableValue(table, level, tableName);
}

}  // namespace

void PlayerHealth::OnCreate() {
  _equipment = GetComponentInParent<PlayerEquipment>();
  if (!_equipment) _equipment = GetComponentInChildren<PlayerEquipment>();
  if (!_equipment)
    LogSystem::Log("PlayerHealth: no PlayerEquipment on " + GetSceneObject().Name() +
                       "; health counts level 0 pieces",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  _restoreTimer.Subscribe();
  _restoreTimer.OnTimerComplete.push_back([this] { StartRestoring(); });
  _onDie = OnDie.Add([this] { Died(); });
}

void PlayerHealth::OnDestroy() {
  OnDie.Remove(_onDie);
  _restoreTimer.Unsubscribe();
}

// Keeps shared pointers, not levels, so GetTotalHealth sees later upgrades to the same entries.
// Until this has run, both pieces count as level 0.
void PlayerHealth::PrepareEquipmentData() {
  if (PlayerEquipment* equipment = _equipment.Get()) {
    _helmet = equipment->GetEquipmentData(EquipmentType::Helmet);
    _armor = equipment->GetEquipmentData(EquipmentType::Armor);
  }
}

float PlayerHealth::GetTotalHealth() {
  const PlayerBaseData* data = BaseData();
  if (!data) return 0.0f;
  return HealthOfLevel(data->PlayerHelmetHealthList, _helmet.get(), "PlayerHelmetHealthList") +
         HealthOfLevel(data->PlayerArmorHealthList, _armor.get(), "PlayerArmorHealthList");
}

// Stops a refill in progress as well as the old wait, so the full delay counts from the latest
// hit.
void PlayerHealth::DamageTaken() {
  StopRestoring();
  const PlayerBaseData* data = BaseData();
  _restoreTimer.SetTimer(data ? data->RestoreHealthDelay : 0.0f);
  _restoreTimer.StartTimer();
}

void PlayerHealth::StartRestoring() {
  _restoreHealth = true;
  _healthRestoreTime = 0.0f;
  // The starting health is frozen here because OnUpdate blends from it; blending from the changing
  // current health would bend the even rise.
  _lastHealth = _currentHealth;
}

void PlayerHealth::StopRestoring() {
  _restoreHealth = false;
  _restoreTimer.StopTimer();
}

void PlayerHealth::OnUpdate() {
  if (!_restoreHealth) return;
  _healthRestoreTime += engine::Time::DeltaTime();
  const PlayerBaseData* data = BaseData();
  const float duration = data ? data->RestoreHealthTime : 0.0f;
  // With a 2 second refill from 40 to 100, 0.5 seconds gives k = 0.25 and health 55. A zero
  // duration skips the division and fills up in one frame.
  const float k = duration > 0.0f ? std::clamp(_healthRestoreTime / duration, 0.0f, 1.0f) : 1.0f;
  SetCurrentHealth(_lastHealth + (_totalHealth - _lastHealth) * k);
  if (k >= 1.0f) _restoreHealth = false;
}

void PlayerHealth::Died() {
  // A wait begun by an earlier hit would otherwise refill a dead player.
  StopRestoring();
  GEMP::Emit(GEMP::Events::PlayerDied);
}

// Stopping after the base call also cancels a wait begun during it.
void PlayerHealth::Respawn() {
  EntityHealth::Respawn();
  StopRestoring();
}
