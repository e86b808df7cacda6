/*
 * Builds one name table for events and one for entities from the same .def lists that declare the
 * enums. Parsing searches a table by name, while naming indexes it by value, which works because
 * the enumerators count up from 0 in list order.
 */
#include "Scripts/Interfaces/GEMPVocabulary.h"

#include <array>

namespace GEMP {

namespace {

constexpr std::array kEventEntries = {
#define GEMP_EVENT(event, interface) engine::EnumEntry{#event, static_cast<int64_t>(Events::event)},
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
};

constexpr std::array kEntityEntries = {
#define GEMP_ENTITY(entity) engine::EnumEntry{#entity, static_cast<int64_t>(Entity::entity)},
#include "Scripts/Interfaces/GEMPEntities.def"
#undef GEMP_ENTITY
};

// The header counts the lists separately, so a mismatch stops the build.
static_assert(kEventEntries.size() == kEventCount && kEntityEntries.size() == kEntityCount);

template <class E, size_t N>
std::optional<E> Parse(const std::array<engine::EnumEntry, N>& entries, std::string_view name) {
  // An unknown name gives nullopt, not a default enumerator.
  if (auto value = engine::FindEnumValue(entries, name)) return static_cast<E>(*value);
  return std::nullopt;
}

template <size_t N>
std::string_view Name(const std::array<engine::EnumEntry, N>& entries, int32_t value) {
  // Out-of-range values, such as -1 or N itself, give an empty view instead of reading outside the
  // table.
  return value >= 0 && static_cast<size_t>(value) < N ? entries[value].name : std::string_view{};
}

}  // namespace

std::span<const engine::EnumEntry> EnumEntries(Events) {
  return kEventEntries;
}
std::span<const engine::EnumEntry> EnumEntries(Entity) {
  return kEntityEntries;
}

std::string_view NameOf(Events event) {
  return Name(kEventEntries, static_cast<int32_t>(event));
}
std::string_view NameOf(Entity entity) {
  return Name(kEntityEntries, static_cast<int32_t>(entity));
}
std::optional<Events> ParseEvent(std::string_view name) {
  return Parse<Events>(kEventEntries, name);
}
std::optional<Entity> ParseEntity(std::string_view name) {
  return Parse<Entity>(kEntityEntries, name);
}

}  // namespace GEMP
