/*
 * Lets other characters and damage sources act on an enemy through IEntityMediator. OnCreate looks
 * up the health, equipment and animator once, and later calls are forwarded to them; damage, kills
 * and punches do nothing when their component is null.
 */
#include "Scripts/Components/Enemy/EnemyMediator.h"

#include "Scripts/Components/Character/EntityHealth.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"

void EnemyMediator::Fields(engine::FieldVisitor& v) {
  v.Field("_damage", _damage);
}

void EnemyMediator::OnCreate() {
  _health = GetComponentInChildren<EntityHealth>(true);
  _equipment = GetComponentInChildren<PlayerEquipment>(true);
  _animator = GetComponentInChildren<engine::Animator>(true);
}

engine::Transform& EnemyMediator::transform() {
  return GetTransform();
}

const EquipmentData& EnemyMediator::CurrentEquipment() const {
  return PlayerEquipment::HeldBy(_equipment.Get());
}

// The tool is ignored: every punch sets the same trigger.
void EnemyMediator::Punch(EquipmentType) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Punch");
}

void EnemyMediator::TakeDamage(float damage) {
  if (EntityHealth* health = _health.Get()) health->TakeDamage(damage);
}

void EnemyMediator::Atack(IEntityMediator& enemy) {
  enemy.TakeDamage(_damage);
}

void EnemyMediator::Kill() {
  // Deals the full maximum as damage, so OnDie still fires, and killing a dead enemy again does
  // nothing.
  if (EntityHealth* health = _health.Get()) health->TakeDamage(health->TotalHealth());
}
