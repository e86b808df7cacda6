/*
 * Builds the int32_t enum of input gestures from one value list, so a gesture and its number are
 * added in a single place.
 */
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The gesture an input report describes.
#define PLAYER_INPUT_TYPE_VALUES(X) \
  X(NONE, 0)                        \
  X(CLICK, 1)                       \
  X(DRAG_LEFT, 2)                   \
  X(DRAG_RIGHT, 3)                  \
  X(DRAG_UP, 4)                     \
  X(DRAG_DOWN, 5)                   \
  X(HOLD, 6)                        \
  X(DOWN, 7)
ENGINE_NAMED_ENUM(inline, PlayerInputType, int32_t, PLAYER_INPUT_TYPE_VALUES)
#undef PLAYER_INPUT_TYPE_VALUES
