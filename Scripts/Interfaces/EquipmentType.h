#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// Equipment kinds as flags, so one value can name every kind an area accepts. Names are given
// to single flags only: combinations are written as numbers.
#define EQUIPMENT_TYPE_VALUES(X) \
  X(Hand, 1)                     \
  X(Axe, 2)                      \
  X(Pick, 4)                     \
  X(Weapon, 8)                   \
  X(Helmet, 16)                  \
  X(Armor, 32)                   \
  X(RangeWeapon, 64)             \
  X(Hoe, 128)
ENGINE_NAMED_ENUM(inline, EquipmentType, int32_t, EQUIPMENT_TYPE_VALUES)
#undef EQUIPMENT_TYPE_VALUES

constexpr EquipmentType operator|(EquipmentType a, EquipmentType b) {
  return static_cast<EquipmentType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr EquipmentType operator&(EquipmentType a, EquipmentType b) {
  return static_cast<EquipmentType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// True when every flag of flag is set in value.
constexpr bool HasFlag(EquipmentType value, EquipmentType flag) {
  return (value & flag) == flag;
}
