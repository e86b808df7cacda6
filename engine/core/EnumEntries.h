#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

// A named value of an enumeration, for data files that may name a value instead of its number.
struct EnumEntry {
  std::string_view name;
  int64_t value;
};

// An enumeration E opts in to names by declaring, in its own namespace,
//   std::span<const engine::EnumEntry> EnumEntries(E);
// which is found by argument-dependent lookup. ENGINE_NAMED_ENUM below declares both from one
// list.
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

// Declares an enumeration and its name table from one list, so the names that data files use
// cannot drift from the enumerators:
//
//   #define SHAPE_VALUES(X) X(Point) X(Sphere) X(Cone, 4)
//   ENGINE_NAMED_ENUM(inline, Shape, int32_t, SHAPE_VALUES)
//   #undef SHAPE_VALUES
//
// Each entry is a name, optionally with its value. The first argument is `inline` at namespace
// scope and `friend` inside a class. Comments inside the list must be /* */: a // comment would
// swallow the line's continuation.
#define ENGINE_NAMED_ENUM(linkage, Enum, Underlying, VALUES)                        \
  enum class Enum : Underlying { VALUES(ENGINE_ENUMERATOR_) };                      \
  linkage std::span<const ::engine::EnumEntry> EnumEntries(Enum) {                  \
    using NamedEnum_ = Enum;                                                        \
    static constexpr ::engine::EnumEntry kEntries[] = {VALUES(ENGINE_ENUM_ENTRY_)}; \
    return kEntries;                                                                \
  }

#define ENGINE_ENUMERATOR_(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define ENGINE_ENUM_ENTRY_(name, ...) \
  ::engine::EnumEntry{#name, static_cast<int64_t>(NamedEnum_::name)},
