#pragma once

#include <cstdint>
#include <span>

#include "engine/core/EnumEntries.h"

// Which side a character is on, as flags, so a sensor can watch for several sides at once.
class EntityRelation {
 public:
#define ENTITY_RELATION_TYPE_VALUES(X) X(Enemy, 1) X(Friend, 2)
  ENGINE_NAMED_ENUM(friend, EntityRelationType, int32_t, ENTITY_RELATION_TYPE_VALUES)
#undef ENTITY_RELATION_TYPE_VALUES

  // True when every flag of type is set in set.
  static constexpr bool Includes(EntityRelationType set, EntityRelationType type) {
    const auto flags = static_cast<int32_t>(type);
    return (static_cast<int32_t>(set) & flags) == flags;
  }
};
