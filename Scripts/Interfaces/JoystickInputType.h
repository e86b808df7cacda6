#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The phase of a joystick drag.
#define JOYSTICK_INPUT_TYPE_VALUES(X) X(Start, 0) X(Move, 1) X(End, 2)
ENGINE_NAMED_ENUM(inline, JoystickInputType, int32_t, JOYSTICK_INPUT_TYPE_VALUES)
#undef JOYSTICK_INPUT_TYPE_VALUES
