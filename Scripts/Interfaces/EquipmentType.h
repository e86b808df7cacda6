#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// Equipment kinds as flags, so one value can name every kind an area accepts.
enum class EquipmentType : int32_t {
  Hand = 1,
  Axe = 2,
  Pick = 4,
  Weapon = 8,
  Helmet = 16,
  Armor = 32,
  RangeWeapon = 64,
  Hoe = 128,
};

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

// Single flags only: combinations are written as numbers.
inline std::span<const engine::EnumEntry> EnumEntries(EquipmentType) {
  static constexpr engine::EnumEntry kEntries[] = {
      {"Hand", 1},    {"Axe", 2},    {"Pick", 4},         {"Weapon", 8},
      {"Helmet", 16}, {"Armor", 32}, {"RangeWeapon", 64}, {"Hoe", 128},
  };
  return kEntries;
}
