#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// Which input drives the character. Kept at namespace scope so messages can carry it before the
// input manager exists; the manager exposes it as its own InputType.
#define INPUT_TYPE_VALUES(X) X(Touch, 0) X(Joystick, 1) X(Both, 2)
ENGINE_NAMED_ENUM(inline, InputType, int32_t, INPUT_TYPE_VALUES)
#undef INPUT_TYPE_VALUES
