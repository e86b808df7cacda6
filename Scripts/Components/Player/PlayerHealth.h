#pragma once

#include <memory>

#include "Scripts/Components/Character/EntityHealth.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "engine/core/Ref.h"

class PlayerEquipment;

// The player's health: its maximum from the helmet's and the armour's levels, PlayerDied on
// death, and regeneration: RestoreHealthDelay seconds after the last hit the health refills to
// the maximum over RestoreHealthTime seconds; any hit starts the wait over.
class PlayerHealth : public EntityHealth {
 public:
  void Respawn() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  float GetTotalHealth() override;
  void PrepareEquipmentData() override;
  void DamageTaken() override;

 private:
  void StartRestoring();
  void StopRestoring();
  void Died();

  engine::Ref<PlayerEquipment> _equipment;
  std::shared_ptr<EquipmentData> _helmet;
  std::shared_ptr<EquipmentData> _armor;
  TimerSkipGamePause _restoreTimer;
  bool _restoreHealth = false;
  // Seconds into the refill.
  float _healthRestoreTime = 0.0f;
  // Health when the refill began.
  float _lastHealth = 0.0f;
  engine::Event<>::HandlerId _onDie = 0;
};
