#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/EngineService.h"

namespace engine {

class ComponentRegistry;
class Engine;
class SceneObject;
class Template;

// Creates object trees from templates (assets/templates/<name>.json; format in
// docs/content.md). Every field and reference of the tree is set before the first OnCreate; the
// hooks then run depth-first, parent before children, components in the order listed. A bad
// template logs one error line naming the file, the object path and the field, leaves nothing
// in the scene and gives null.
class Templates : public EngineService {
 public:
  explicit Templates(Engine& engine);

  // Components are created through the global registry unless another one is given.
  void SetRegistry(const ComponentRegistry& registry) { registry_ = &registry; }
  const ComponentRegistry& Registry() const { return *registry_; }

  // The template of that name, parsed once and shared, for code that makes many copies of it.
  // Null when there is none, without a line (the caller says who wanted it), or when the file is
  // broken, with that file's one error line.
  std::shared_ptr<const Template> Load(std::string_view templateName);
  bool Exists(std::string_view templateName) const;
  // Where templates are looked for, for error lines.
  std::filesystem::path Folder() const;
  // The root of the new tree, under parent with the template's local transform values.
  SceneObject* Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
  // The same from a template already loaded (a template field of an asset); sourceName stands
  // for the file in error lines.
  SceneObject* Instantiate(const Template& loaded, std::string_view sourceName,
                           SceneObject* parent = nullptr);
  // The same from JSON text; sourceName stands for the file in error lines.
  SceneObject* InstantiateFromText(std::string_view json, std::string_view sourceName,
                                   SceneObject* parent = nullptr);

 private:
  Engine& engine_;
  const ComponentRegistry* registry_;
};

}  // namespace engine
