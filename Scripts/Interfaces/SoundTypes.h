#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The sound vocabulary of a sound request, at namespace scope so messages can carry it before
// the sound library and the sound entity exist; they expose these under their own names.

// Effects of the sound library's clip table.
#define SOUND_EFFECT_VALUES(X) X(UI_Click, 0) X(NONE, 1)
ENGINE_NAMED_ENUM(inline, SoundEffect, int32_t, SOUND_EFFECT_VALUES)
#undef SOUND_EFFECT_VALUES

// What a sound entity is asked to do.
#define SOUND_EVENT_TYPE_VALUES(X) \
  X(Play, 0)                       \
  X(PlayWithCustomVolume, 1)       \
  X(Pause, 2)                      \
  X(Stop, 3)                       \
  X(PlayLoop, 4)
ENGINE_NAMED_ENUM(inline, SoundEventType, int32_t, SOUND_EVENT_TYPE_VALUES)
#undef SOUND_EVENT_TYPE_VALUES
