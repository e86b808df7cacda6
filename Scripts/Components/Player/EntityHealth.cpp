/*
 * Runs a character's health from a total fixed at start: hits lower it, the one that empties it
 * raises OnDie once, and respawning refills it.
 */
#include "Scripts/Components/Player/EntityHealth.h"

#include "engine/assets/FieldVisitor.h"

void EntityHealth::Fields(engine::FieldVisitor& v) {
  v.Field("HPBarHideDelay", HPBarHideDelay);
}

void EntityHealth::OnStart() {
  // Comes first, since an override of GetTotalHealth may read what this prepares.
  PrepareEquipmentData();
  _totalHealth = _currentHealth = GetTotalHealth();
}

void EntityHealth::TakeDamage(float damage, DamageSource) {
  if (_isDead) return;
  _currentHealth -= damage;
  if (_currentHealth > 0.0f) {
    DamageTaken();
    return;
  }
  _isDead = true;
  OnDie.Invoke();
}

void EntityHealth::Kill() {
  TakeDamage(_totalHealth);
}

void EntityHealth::Respawn() {
  OnRespawn.Invoke();
  _isDead = false;
  _currentHealth = _totalHealth;
}
