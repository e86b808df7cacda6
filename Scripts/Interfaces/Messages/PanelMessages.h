/*
 * Carries requests to show or hide panels over the bus: each constructor fixes the GEMP event and
 * takes in all the values a panel needs, so a record is complete once built. Amounts are held by
 * shared pointer, which makes a message one more owner of a record that others may still hold. A
 * receiver should therefore read an amount and leave it unchanged.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/EnumEntries.h"

// Requests to show or hide the game screen's panels. Costs are the shared amount records of the
// data they come from.

class ActivateObjectUpgradePanel_Message : public GEMPBaseMessage {
 public:
  bool IsActive = false;
  // Null when there is no further upgrade.
  std::shared_ptr<PlayerResourceType> Cost;

  ActivateObjectUpgradePanel_Message(bool isActive, std::shared_ptr<PlayerResourceType> cost)
      : GEMPBaseMessage(GEMP::Events::ActivateObjectUpgradePanel),
        IsActive(isActive),
        Cost(std::move(cost)) {}
};

class ActivateEquipmentUpgradePanel_Message : public GEMPBaseMessage {
 public:
  bool IsActive = false;
  std::shared_ptr<PlayerResourceType> Cost;
  ::EquipmentType EquipmentType = ::EquipmentType::Hand;
  int32_t EquipmentLevel = 0;

  // The member EquipmentType hides the enum of the same name inside this class, so the type must
  // be written ::EquipmentType here.
  ActivateEquipmentUpgradePanel_Message(bool isActive, std::shared_ptr<PlayerResourceType> cost,
                                        ::EquipmentType type, int32_t level)
      : GEMPBaseMessage(GEMP::Events::ActivateEquipmentUpgradePanel),
        IsActive(isActive),
        Cost(std::move(cost)),
        EquipmentType(type),
        EquipmentLevel(level) {}
};

// Has no IsActive flag: the request can announce a type and a level but cannot ask for the panel
// to be hidden.
class ActivateEquipmentNotificationPanel_Message : public GEMPBaseMessage {
 public:
  EquipmentType Type = EquipmentType::Hand;
  int32_t Level = 0;

  ActivateEquipmentNotificationPanel_Message(EquipmentType type, int32_t level)
      : GEMPBaseMessage(GEMP::Events::ActivateEquipmentNotificationPanel),
        Type(type),
        Level(level) {}
};

class ActivateTrashChangePanel_Message : public GEMPBaseMessage {
 public:
  bool IsActive = false;
  std::shared_ptr<PlayerResourceType> Cost;
  // The vector is taken by value, but its entries are pointers, so no amount record is duplicated.
  std::vector<std::shared_ptr<PlayerResourceType>> ResultList;

  ActivateTrashChangePanel_Message(bool isActive, std::shared_ptr<PlayerResourceType> cost,
                                   std::vector<std::shared_ptr<PlayerResourceType>> resultList)
      : GEMPBaseMessage(GEMP::Events::ActivateTrashChangePanel),
        IsActive(isActive),
        Cost(std::move(cost)),
        ResultList(std::move(resultList)) {}
};

class ActivateBuildingInvestPanel_Message : public GEMPBaseMessage {
 public:
#define INVEST_TYPE_VALUES(X) X(Building, 0) X(Fixing, 1) X(Connection, 2)
  // The enum is nested in the class, so the macro is given friend, where enums at namespace scope
  // pass inline.
  ENGINE_NAMED_ENUM(friend, InvestType, int32_t, INVEST_TYPE_VALUES)
#undef INVEST_TYPE_VALUES

  bool IsActive = false;
  InvestType Type = InvestType::Building;

  ActivateBuildingInvestPanel_Message(bool isActive, InvestType type)
      : GEMPBaseMessage(GEMP::Events::ActivateBuildingInvestPanel),
        IsActive(isActive),
        Type(type) {}
};
