#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// A named value of an enumeration, for data files that may name a value instead of its number.
struct EnumEntry {
  std::string_view name;
  int64_t value;
};

// An enumeration E opts in to names by declaring, in its own namespace,
//   std::span<const engine::EnumEntry> EnumEntries(E);
// which is found by argument-dependent lookup.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry>>;
};

inline std::optional<int64_t> FindEnumValue(std::span<const EnumEntry> entries,
                                            std::string_view name) {
  for (const EnumEntry& e : entries)
    if (e.name == name) return e.value;
  return std::nullopt;
}

inline std::string_view FindEnumName(std::span<const EnumEntry> entries, int64_t value) {
  for (const EnumEntry& e : entries)
    if (e.value == value) return e.name;
  return {};
}

}  // namespace engine
