#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The sound vocabulary of a sound request, at namespace scope so messages can carry it before
// the sound library and the sound entity exist; they expose these under their own names.

// Effects of the sound library's clip table.
enum class SoundEffect : int32_t {
  UI_Click = 0,
  NONE = 1,
};

// What a sound entity is asked to do.
enum class SoundEventType : int32_t {
  Play = 0,
  PlayWithCustomVolume = 1,
  Pause = 2,
  Stop = 3,
  PlayLoop = 4,
};

inline std::span<const engine::EnumEntry> EnumEntries(SoundEffect) {
  static constexpr engine::EnumEntry kEntries[] = {{"UI_Click", 0}, {"NONE", 1}};
  return kEntries;
}

inline std::span<const engine::EnumEntry> EnumEntries(SoundEventType) {
  static constexpr engine::EnumEntry kEntries[] = {
      {"Play", 0}, {"PlayWithCustomVolume", 1}, {"Pause", 2}, {"Stop", 3}, {"PlayLoop", 4},
  };
  return kEntries;
}
