#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(std::string_view typeName, Factory factory) {
  // A second registration under the same name replaces the first factory.
  factories_.insert_or_assign(std::string(typeName), std::move(factory));
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
  const auto it = factories_.find(std::string(typeName));
  return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::Contains(std::string_view typeName) const {
  return factories_.contains(std::string(typeName));
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  names.reserve(factories_.size());
  for (const auto& [name, factory] : factories_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void ComponentRegistry::AddTreeCheck(std::string_view name, TreeCheck check) {
  for (auto& [existing, held] : treeChecks_) {
    if (existing != name) continue;
    held = std::move(check);
    return;
  }
  treeChecks_.emplace_back(std::string(name), std::move(check));
}

std::optional<TemplateError> ComponentRegistry::CheckTree(const SceneObject& root) const {
  for (const auto& [name, check] : treeChecks_)
    if (std::optional<TemplateError> problem = check(root)) return problem;
  return std::nullopt;
}

}  // namespace engine
