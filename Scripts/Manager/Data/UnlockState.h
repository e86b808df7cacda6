#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The saved three-valued state of an unlockable object; UnlockBase aliases it.
#define UNLOCK_STATE_VALUES(X) X(Locked, 0) X(Unlocked, 1) X(Open, 2)
ENGINE_NAMED_ENUM(inline, UnlockState, int32_t, UNLOCK_STATE_VALUES)
#undef UNLOCK_STATE_VALUES
