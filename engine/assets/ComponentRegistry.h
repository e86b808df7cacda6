#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

// The name a component class registers under: its class name without namespace qualifiers.
constexpr std::string_view ComponentTypeName(std::string_view spelled) {
  const size_t qualifier = spelled.rfind("::");
  return qualifier == std::string_view::npos ? spelled : spelled.substr(qualifier + 2);
}

// Creates components by type name, the name templates use. Registration is explicit (each engine
// module's Register...Components, composed by RegisterEngineComponents, and the game's own list)
// so nothing depends on static initialisers.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Global();

  template <class T>
  void Register(std::string_view typeName) {
    Add(typeName, [] { return std::make_unique<T>(); });
  }
  void Add(std::string_view typeName, Factory factory);
  // Null when no component of that name is registered.
  std::unique_ptr<Component> Create(std::string_view typeName) const;
  bool Contains(std::string_view typeName) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine

// Registers a component class under its class name, spelled once:
// SALTMERE_COMPONENT(registry, Blinker).
#define SALTMERE_COMPONENT(registry, Type) \
  (registry).Register<Type>(::engine::ComponentTypeName(#Type))
