#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The kinds of resource the ledger counts; files and messages store the integer value.
enum class ResourceType : int32_t {
  NONE = 0,
  CURRENCY = 1,
  TRASH = 2,
  WOOD = 3,
  GLASS = 4,
  PLASTIC = 5,
  METAL = 6,
  ECO_POINT = 7,
  TRASH_WOOD = 8,
  TRASH_METAL = 9,
  TRASH_PLASTIC = 10,
  TRASH_ORGANIC = 11,
  ORGANIC = 12,
};

inline std::span<const engine::EnumEntry> EnumEntries(ResourceType) {
  static constexpr engine::EnumEntry kEntries[] = {
      {"NONE", 0},       {"CURRENCY", 1},    {"TRASH", 2},          {"WOOD", 3},
      {"GLASS", 4},      {"PLASTIC", 5},     {"METAL", 6},          {"ECO_POINT", 7},
      {"TRASH_WOOD", 8}, {"TRASH_METAL", 9}, {"TRASH_PLASTIC", 10}, {"TRASH_ORGANIC", 11},
      {"ORGANIC", 12},
  };
  return kEntries;
}
