#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// Named moments of animations that the animation relay reports on the bus.
enum class AnimationEvents : int32_t {
  EnviromentEventComplete = 0,
  CameraAnimationComplete = 1,
  StartPanelUpgrade = 2,
  UserInterfaceAnimation = 3,
  CharacterPivotAnimation = 4,
  CompleteViewStarAnimation = 5,
  CompleteViewStarAnmationSound = 6,
};

inline std::span<const engine::EnumEntry> EnumEntries(AnimationEvents) {
  static constexpr engine::EnumEntry kEntries[] = {
      {"EnviromentEventComplete", 0},
      {"CameraAnimationComplete", 1},
      {"StartPanelUpgrade", 2},
      {"UserInterfaceAnimation", 3},
      {"CharacterPivotAnimation", 4},
      {"CompleteViewStarAnimation", 5},
      {"CompleteViewStarAnmationSound", 6},
  };
  return kEntries;
}
