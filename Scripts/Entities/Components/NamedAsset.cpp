/*
 * Loads templates by name and logs an error line when no template of that name exists, giving the
 * path of the object that asked. The load is tried first and existence checked only after a
 * failure, which tells a missing template from one that is there but did not load.
 */
#include "Scripts/Entities/Components/NamedAsset.h"

#include "Scripts/System/LogSystem.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"

std::string ObjectPath(const engine::SceneObject& object) {
  std::string path = object.Name();
  // Climbs to the root, putting each parent in front: "C" becomes "B/C", then "A/B/C".
  for (const engine::SceneObject* o = object.Parent(); o; o = o->Parent())
    path = std::string(o->Name()).append("/").append(path);
  return path;
}

void ReportMissingAsset(std::string_view kind, const std::filesystem::path& folder,
                        const std::string& name, std::string_view component,
                        const engine::SceneObject& owner) {
  // A finished line reads like: Error: Grid on Root/Grid: no template named "Cell" in followed by
  // the folder.
  std::string line = "Error: ";
  line.append(component).append(" on ").append(ObjectPath(owner)).append(": no ");
  line.append(kind).append(" named \"").append(name).append("\" in ").append(folder.string());
  LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

std::shared_ptr<const engine::Template> LoadNamedTemplate(const std::string& name,
                                                          std::string_view component,
                                                          const engine::SceneObject& owner) {
  if (name.empty()) return nullptr;
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  if (auto loaded = templates.Load(name)) return loaded;
  // Broken files have had their line; only a missing one is still unexplained.
  if (!templates.Exists(name))
    ReportMissingAsset("template", templates.Folder(), name, component, owner);
  return nullptr;
}
