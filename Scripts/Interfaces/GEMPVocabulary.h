/*
 * Declares the event and entity enums, their counts and their name lookups, with the enums and
 * counts expanded from the same .def lists.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/EnumEntries.h"

namespace GEMP {

// Values follow list order from 0, so inserting an entry shifts the number of each later one.
enum class Events : int32_t {
#define GEMP_EVENT(event, interface) event,
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
};

enum class Entity : int32_t {
#define GEMP_ENTITY(entity) entity,
#include "Scripts/Interfaces/GEMPEntities.def"
#undef GEMP_ENTITY
};

// Each entry expands to +1: three entries give 0 +1 +1 +1 = 3.
inline constexpr int kEventCount = 0
#define GEMP_EVENT(event, interface) +1
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
    ;

inline constexpr int kEntityCount = 0
#define GEMP_ENTITY(entity) +1
#include "Scripts/Interfaces/GEMPEntities.def"
#undef GEMP_ENTITY
    ;

// Name tables, also used by data files that name an event or an entity.
std::span<const engine::EnumEntry> EnumEntries(Events);
std::span<const engine::EnumEntry> EnumEntries(Entity);

std::string_view NameOf(Events event);
std::string_view NameOf(Entity entity);
std::optional<Events> ParseEvent(std::string_view name);
std::optional<Entity> ParseEntity(std::string_view name);

}  // namespace GEMP
