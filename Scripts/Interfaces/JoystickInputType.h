#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The phase of a joystick drag.
enum class JoystickInputType : int32_t {
  Start = 0,
  Move = 1,
  End = 2,
};

inline std::span<const engine::EnumEntry> EnumEntries(JoystickInputType) {
  static constexpr engine::EnumEntry kEntries[] = {{"Start", 0}, {"Move", 1}, {"End", 2}};
  return kEntries;
}
