#pragma once

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Manager/Data/SaveRecords.h"

namespace engine {
class Transform;
}

// How areas, damage spots, projectiles and attackers address a character: the player's
// mediator and the enemies' implement it.
class IEntityMediator {
 public:
  virtual ~IEntityMediator() = default;

  virtual engine::Transform& transform() = 0;
  // The tool in hand with its level.
  virtual const EquipmentData& CurrentEquipment() const = 0;
  virtual void Collect(const PlayerResourceType& resource) = 0;
  // Starts a swing with that tool.
  virtual void Punch(EquipmentType equipment) = 0;
  virtual void ClearHand() = 0;
  virtual void TakeDamage(float damage) = 0;
  virtual void Atack(IEntityMediator& enemy) = 0;
  virtual void Kill() = 0;
};
