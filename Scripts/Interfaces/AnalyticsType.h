/*
 * Defines the kinds of analytics report as an int32_t enum, with names and numbers taken from one
 * value list.
 */
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// What an analytics request reports.
#define ANALYTICS_TYPE_VALUES(X) \
  X(CompleteTutorial, 0)         \
  X(StartLevel, 1)               \
  X(CompleteLevel, 2)            \
  X(ContinueLevel, 3)            \
  X(RetryLevel, 4)
ENGINE_NAMED_ENUM(inline, AnalyticsType, int32_t, ANALYTICS_TYPE_VALUES)
#undef ANALYTICS_TYPE_VALUES
