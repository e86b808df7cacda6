#pragma once

#include <span>

#include "engine/core/EnumEntries.h"

namespace engine {

// How a 3D source fades between its minimum and maximum distance: as minDistance / distance, or
// in a straight line down to silence at the maximum.
enum class AudioRolloffMode { Logarithmic, Linear };

inline std::span<const EnumEntry> EnumEntries(AudioRolloffMode) {
  static constexpr EnumEntry kEntries[] = {{"Logarithmic", 0}, {"Linear", 1}};
  return kEntries;
}

}  // namespace engine
