#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The saved three-valued state of an unlockable object; UnlockBase aliases it.
enum class UnlockState : int32_t { Locked = 0, Unlocked = 1, Open = 2 };

inline std::span<const engine::EnumEntry> EnumEntries(UnlockState) {
  static constexpr engine::EnumEntry kEntries[] = {{"Locked", 0}, {"Unlocked", 1}, {"Open", 2}};
  return kEntries;
}
