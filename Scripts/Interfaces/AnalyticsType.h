#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// What an analytics request reports.
enum class AnalyticsType : int32_t {
  CompleteTutorial = 0,
  StartLevel = 1,
  CompleteLevel = 2,
  ContinueLevel = 3,
  RetryLevel = 4,
};

inline std::span<const engine::EnumEntry> EnumEntries(AnalyticsType) {
  static constexpr engine::EnumEntry kEntries[] = {
      {"CompleteTutorial", 0}, {"StartLevel", 1}, {"CompleteLevel", 2},
      {"ContinueLevel", 3},    {"RetryLevel", 4},
  };
  return kEntries;
}
