#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The gesture an input report describes.
enum class PlayerInputType : int32_t {
  NONE = 0,
  CLICK = 1,
  DRAG_LEFT = 2,
  DRAG_RIGHT = 3,
  DRAG_UP = 4,
  DRAG_DOWN = 5,
  HOLD = 6,
  DOWN = 7,
};

inline std::span<const engine::EnumEntry> EnumEntries(PlayerInputType) {
  static constexpr engine::EnumEntry kEntries[] = {
      {"NONE", 0},    {"CLICK", 1},     {"DRAG_LEFT", 2}, {"DRAG_RIGHT", 3},
      {"DRAG_UP", 4}, {"DRAG_DOWN", 5}, {"HOLD", 6},      {"DOWN", 7},
  };
  return kEntries;
}
