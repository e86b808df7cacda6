/*
 * Keeps a character's health from start through damage to death and respawn. Damage, start and
 * respawn all set the value through SetCurrentHealth, which also refills the bar, while a delayed
 * routine hides that bar after the last hit.
 */
#include "Scripts/Components/Character/EntityHealth.h"

#include <algorithm>

#include "Scripts/Components/Character/RadialBarRepresenter.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/assets/FieldVisitor.h"

void EntityHealth::Fields(engine::FieldVisitor& v) {
  v.Field("HPBarHideDelay", HPBarHideDelay);
  v.Field("HealthBar", HealthBar);
}

void EntityHealth::OnStart() {
  // This order matters: GetTotalHealth reads what is gathered here, and the bar divides by the
  // total.
  PrepareEquipmentData();
  _totalHealth = GetTotalHealth();
  SetCurrentHealth(_totalHealth);
  if (RadialBarRepresenter* bar = HealthBar.Get()) bar->SetActive(false);
}

void EntityHealth::TakeDamage(float damage, DamageSource) {
  if (_isDead) return;
  SetCurrentHealth(_currentHealth - damage);
  ShowHealthBar();
  if (_currentHealth > 0.0f) {
    DamageTaken();
    return;
  }
  // Set before the event, so damage dealt by an OnDie handler is ignored and one death is
  // announced once.
  _isDead = true;
  OnDie.Invoke();
}

void EntityHealth::Kill() {
  TakeDamage(_totalHealth);
}

void EntityHealth::Respawn() {
  // Handlers run first, so they still see IsDead() true and the old health.
  OnRespawn.Invoke();
  _isDead = false;
  SetCurrentHealth(_totalHealth);
  StopRoutine(_hideHealthBar);
  if (RadialBarRepresenter* bar = HealthBar.Get()) bar->SetActive(false);
}

void EntityHealth::SetCurrentHealth(float health) {
  _currentHealth = health;
  RadialBarRepresenter* bar = HealthBar.Get();
  if (!bar) return;
  // No maximum (nothing read yet, or tables of zeros) shows an empty bar rather than 0/0.
  bar->SetProgress(_totalHealth > 0.0f ? std::clamp(health / _totalHealth, 0.0f, 1.0f) : 0.0f);
}

void EntityHealth::ShowHealthBar() {
  RadialBarRepresenter* bar = HealthBar.Get();
  if (!bar) return;
  bar->SetActive(true);
  // Without this, hits at 0 s and 2 s would hide the bar at 3 s instead of 5 s.
  StopRoutine(_hideHealthBar);
  _hideHealthBar = CommonUtils::Delay(*this, HPBarHideDelay, [this] {
    if (RadialBarRepresenter* shown = HealthBar.Get()) shown->SetActive(false);
  });
}
