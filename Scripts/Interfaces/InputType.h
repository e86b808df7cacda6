#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// Which input drives the character. Kept at namespace scope so messages can carry it before the
// input manager exists; the manager exposes it as its own InputType.
enum class InputType : int32_t {
  Touch = 0,
  Joystick = 1,
  Both = 2,
};

inline std::span<const engine::EnumEntry> EnumEntries(InputType) {
  static constexpr engine::EnumEntry kEntries[] = {{"Touch", 0}, {"Joystick", 1}, {"Both", 2}};
  return kEntries;
}
