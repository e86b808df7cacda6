#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class RadialBarRepresenter;

// Health of a character, the player's and the enemies' alike: damage, death and respawn. The
// maximum comes from the subclass (equipment for the player, the enemy table for enemies) and is
// read once, when the component starts. A health bar, when set, shows the share of the maximum
// left: from each hit until HPBarHideDelay seconds after the last one.
class EntityHealth : public engine::Component {
 public:
  // Passed with damage; nothing tells sources apart yet.
#define DAMAGE_SOURCE_VALUES(X) X(Enemy, 0) X(Player, 1) X(Other, 2)
  ENGINE_NAMED_ENUM(friend, DamageSource, int32_t, DAMAGE_SOURCE_VALUES)
#undef DAMAGE_SOURCE_VALUES

  // Seconds.
  float HPBarHideDelay = 3.0f;
  engine::Ref<RadialBarRepresenter> HealthBar;
  engine::Event<> OnDie;
  engine::Event<> OnRespawn;

  void Fields(engine::FieldVisitor& v) override;

  // Ignored while dead. Health may fall below 0; reaching 0 kills.
  void TakeDamage(float damage, DamageSource source = DamageSource::Other);
  void Kill();
  virtual void Respawn();

  float CurrentHealth() const {
    return _currentHealth;
  }
  float TotalHealth() const {
    return _totalHealth;
  }
  bool IsDead() const {
    return _isDead;
  }

 protected:
  void OnStart() override;

  virtual float GetTotalHealth() = 0;
  // Gathers what GetTotalHealth reads.
  virtual void PrepareEquipmentData() = 0;
  // After damage that did not kill.
  virtual void DamageTaken() {}

  // Every change of the current health goes through here, so the bar follows it.
  void SetCurrentHealth(float health);

  float _totalHealth = 0.0f;
  float _currentHealth = 0.0f;
  bool _isDead = false;

 private:
  void ShowHealthBar();

  engine::RoutineId _hideHealthBar = 0;
};
