#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// The kinds of resource the ledger counts; files and messages store the integer value.
#define RESOURCE_TYPE_VALUES(X) \
  X(NONE, 0)                    \
  X(CURRENCY, 1)                \
  X(TRASH, 2)                   \
  X(WOOD, 3)                    \
  X(GLASS, 4)                   \
  X(PLASTIC, 5)                 \
  X(METAL, 6)                   \
  X(ECO_POINT, 7)               \
  X(TRASH_WOOD, 8)              \
  X(TRASH_METAL, 9)             \
  X(TRASH_PLASTIC, 10)          \
  X(TRASH_ORGANIC, 11)          \
  X(ORGANIC, 12)
ENGINE_NAMED_ENUM(inline, ResourceType, int32_t, RESOURCE_TYPE_VALUES)
#undef RESOURCE_TYPE_VALUES
