#pragma once

#include <span>

#include "engine/core/EnumEntries.h"

namespace engine {

// How a 3D source fades between its minimum and maximum distance: as minDistance / distance, or
// in a straight line down to silence at the maximum.
#define AUDIO_ROLLOFF_MODE_VALUES(X) X(Logarithmic) X(Linear)
ENGINE_NAMED_ENUM(inline, AudioRolloffMode, int, AUDIO_ROLLOFF_MODE_VALUES)
#undef AUDIO_ROLLOFF_MODE_VALUES

}  // namespace engine
