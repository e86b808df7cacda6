#pragma once

#include "Scripts/Components/Character/IEntityMediator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class EntityHealth;
class PlayerEquipment;

// How the world addresses a foe: it swings and is hurt like the player, but collects nothing and
// puts no tool away. Its health, equipment and animator are found on it and its children.
class EnemyMediator : public engine::Component, public IEntityMediator {
 public:
  void Fields(engine::FieldVisitor& v) override;

  engine::Transform& transform() override;
  const EquipmentData& CurrentEquipment() const override;
  void Collect(const PlayerResourceType&) override {}
  void Punch(EquipmentType equipment) override;
  void ClearHand() override {}
  void TakeDamage(float damage) override;
  void Atack(IEntityMediator& enemy) override;
  void Kill() override;

  EntityHealth* Health() const { return _health.Get(); }

 protected:
  void OnCreate() override;

 private:
  engine::Ref<EntityHealth> _health;
  engine::Ref<PlayerEquipment> _equipment;
  engine::Ref<engine::Animator> _animator;
  float _damage = 0.0f;
};
