#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// Named moments of animations that the animation relay reports on the bus.
#define ANIMATION_EVENTS_VALUES(X) \
  X(EnviromentEventComplete, 0)    \
  X(CameraAnimationComplete, 1)    \
  X(StartPanelUpgrade, 2)          \
  X(UserInterfaceAnimation, 3)     \
  X(CharacterPivotAnimation, 4)    \
  X(CompleteViewStarAnimation, 5)  \
  X(CompleteViewStarAnmationSound, 6)
ENGINE_NAMED_ENUM(inline, AnimationEvents, int32_t, ANIMATION_EVENTS_VALUES)
#undef ANIMATION_EVENTS_VALUES
