#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Components/Character/EntityRelation.h"
#include "Scripts/Components/Character/IEntityMediator.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EntityHealth;
class JoystickMove;
class PlayerAnimator;
class PlayerEquipment;

// The player character as areas, damage spots and attackers see it, and the player's mark:
// a trigger knows the player by this component on the collider's object or one of its parents
// (GameUtils::TryGetPlayerMediator). Its collaborators sit on its object or below it.
class PlayerMediator : public engine::Component,
                       public IEntityMediator,
                       public virtual IPlayerCompleteLevel {
 public:
  // Enemy sensors look for this side.
  EntityRelation::EntityRelationType RelationType = EntityRelation::EntityRelationType::Friend;
  // Found when created.
  engine::Ref<::PlayerAnimator> PlayerAnimator;
  engine::Ref<::PlayerEquipment> PlayerEquipment;
  engine::Ref<EntityHealth> Health;
  engine::Ref<::JoystickMove> JoystickMove;

  void Fields(engine::FieldVisitor& v) override;

  engine::Transform& transform() override;
  // The bare hand at level 0 when the character has no equipment.
  const EquipmentData& CurrentEquipment() const override;
  // Into the ledger's committed counts and into its pending transaction alike.
  void Collect(const PlayerResourceType& resource) override;
  void Punch(EquipmentType equipment) override;
  void ClearHand() override;
  void TakeDamage(float damage) override;
  void Atack(IEntityMediator& enemy) override;
  void Kill() override;

  // In the equipment and in the animator alike.
  void Equip(EquipmentType type) const;
  // Turns about the vertical axis only; a point straight above or below keeps the facing.
  void TurnTo(glm::vec3 point);
  // Shooting at target: the shooting state, the ranged weapon in hand, facing it.
  void Shot(IEntityMediator& target);
  // For the end of the shooting animation: the hand cleared, the normal state.
  void I_PlayerShootEnded(Payload* data = nullptr);
  // Faces the camera in the happy state.
  void I_PlayerCompleteLevel(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetAnimatorState(int32_t state) const;

  // Melee damage, read from the weapon's level once, when the character starts.
  float _damage = 0.0f;
};
