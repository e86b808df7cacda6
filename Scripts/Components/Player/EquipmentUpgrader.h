#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerEquipment;

// An upgrade station for one kind of equipment. While the player stands in its trigger volume
// the upgrade panel offers the next level and its cost; the panel's button pays it from the
// ledger's committed counts and raises the level, then offers the level after.
class EquipmentUpgrader : public engine::Component, public virtual IButtonUpgradeEquipment_Clicked {
 public:
  class EquipmentUpgrade {
   public:
    // The level this upgrade reaches.
    int32_t Level = 0;
    std::shared_ptr<PlayerResourceType> Cost;

    void Fields(engine::FieldVisitor& v);
  };

  EquipmentType UpgradeType = EquipmentType::Weapon;
  // Levels unique, each with a cost of some resource kind: a list that is not fails to load.
  std::vector<EquipmentUpgrade> EquipmentUpgradeList;

  void Fields(engine::FieldVisitor& v) override;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void I_ButtonUpgradeEquipment_Clicked(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Why the list cannot be used, or empty.
  std::string IndexUpgrades();
  // The upgrade to the visitor's next level; null when there is none.
  const EquipmentUpgrade* NextUpgrade() const;
  void ClampVisitorLevel(::PlayerEquipment& equipment) const;
  // Offers the next upgrade, or hides the panel when there is none.
  void ShowPanel() const;
  static void HidePanel();
  // The player's equipment, when the collider is the player's.
  static ::PlayerEquipment* VisitorEquipment(engine::Collider& other);

  // Positions in EquipmentUpgradeList by level.
  std::map<int64_t, size_t> _equipmentUpgrade;
  engine::Ref<::PlayerEquipment> _playerEquipment;
  bool _playerNearby = false;
};
