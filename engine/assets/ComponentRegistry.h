#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/TemplateError.h"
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
  // A rule over a whole instantiated tree, for what no single field can see (two saved objects
  // sharing a hash, objects following each other round). It runs once every field and
  // reference is set, before any hook, and returns the problem (object path from the root,
  // field, message; the file is filled in) or nothing. A problem fails the instantiation.
  using TreeCheck = std::function<std::optional<TemplateError>(const SceneObject& root)>;

  static ComponentRegistry& Global();

  template <class T>
  void Register(std::string_view typeName) {
    Add(typeName, [] { return std::make_unique<T>(); });
  }
  void Add(std::string_view typeName, Factory factory);
  // Null when no component of that name is registered.
  std::unique_ptr<Component> Create(std::string_view typeName) const;
  bool Contains(std::string_view typeName) const;
  // Every registered name, sorted.
  std::vector<std::string> TypeNames() const;

  // Checks run in the order added; one added again under its name replaces the old one, so
  // registering the game twice changes nothing.
  void AddTreeCheck(std::string_view name, TreeCheck check);
  std::optional<TemplateError> CheckTree(const SceneObject& root) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
  std::vector<std::pair<std::string, TreeCheck>> treeChecks_;
};

}  // namespace engine

// Registers a component class under its class name, spelled once:
// SALTMERE_COMPONENT(registry, Blinker).
#define SALTMERE_COMPONENT(registry, Type) \
  (registry).Register<Type>(::engine::ComponentTypeName(#Type))
