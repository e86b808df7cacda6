#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

// Assets named by data (a message, a list of names) rather than by a template's fields, which
// the template loader checks. A name that loads nothing is one error line naming the component,
// its object, the asset and where it was looked for; a file that is there but broken is the
// asset database's own one line. An empty name asks for nothing: null without a line.

// The object's place in the scene, "Root/Child/Object", for error lines.
std::string ObjectPath(const engine::SceneObject& object);

void ReportMissingAsset(std::string_view kind, const std::filesystem::path& folder,
                        const std::string& name, std::string_view component,
                        const engine::SceneObject& owner);

template <class T>
std::shared_ptr<const T> LoadNamedAsset(const std::string& name, std::string_view component,
                                        const engine::SceneObject& owner) {
  if (name.empty()) return nullptr;
  auto& assets = engine::Engine::Current().Service<engine::AssetDatabase>();
  if (assets.Exists<T>(name)) return assets.Load<T>(name);
  ReportMissingAsset(T::kAssetKind, assets.Root() / T::kAssetFolder, name, component, owner);
  return nullptr;
}

std::shared_ptr<const engine::Template> LoadNamedTemplate(const std::string& name,
                                                          std::string_view component,
                                                          const engine::SceneObject& owner);
