#pragma once

#include <deque>
#include <list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/TemplateError.h"

namespace engine {

class AssetDatabase;
class ComponentRegistry;
class Component;
class Scene;
class SceneObject;
class Template;

// Builds one instance of a template: the objects, their components and fields, then the
// references between them, all under a lifecycle hold. On the first problem it takes down what
// it made before any hook has run.
class TemplateBuilder {
 public:
  TemplateBuilder(Scene& scene, AssetDatabase& assets, const ComponentRegistry& registry);
  ~TemplateBuilder();

  // The root, or null with Error() telling what was wrong. `templateName` is empty for text
  // that did not come from the asset database.
  SceneObject* Build(const nlohmann::json& document, const std::string& file,
                     const std::string& templateName, SceneObject* parent);
  const TemplateError& Error() const { return *error_; }

 private:
  struct Target {
    SceneObject* object;
    Component* component;
    std::string typeName;
    std::string path;
    // For the root of a nested template: its own ids, reached as "<this id>/<inner id>".
    const std::unordered_map<std::string, Target>* nestedIds = nullptr;
  };
  using IdScope = std::unordered_map<std::string, Target>;
  // The file being read and its local ids: a nested template has ids of its own.
  struct Source {
    const std::string* file;
    IdScope* ids;
  };
  struct PendingReference {
    JsonFieldReader::Reference reference;
    const IdScope* ids;
    TemplateError site;
    // Whose field it fills, and where below the component (".Items[2].Target"): an override
    // that replaces that field drops the reference, whose target may no longer exist.
    const Component* owner;
    std::string fieldPath;
  };
  struct Location {
    const Source& source;
    const std::string& path;
  };

  SceneObject* BuildObject(const nlohmann::json& node, SceneObject* parent,
                           const std::string& parentPath, const std::string& slot,
                           const Source& source, const std::string* nameOverride);
  SceneObject* BuildNested(const nlohmann::json& node, SceneObject* parent,
                           const std::string& parentPath, const std::string& slot,
                           const Source& source, const std::string* outerName);
  // The document to build: the template's own, or a copy filled with its parameters (their
  // defaults, overridden by `given`); null after a failure.
  const nlohmann::json* Prepare(const nlohmann::json& document, const nlohmann::json* given,
                                const std::string& file, Location entry, const std::string& prefix);
  std::shared_ptr<const Template> LoadNested(const nlohmann::json& nameValue,
                                             const std::string& field, Location at,
                                             std::string& file);
  bool ReadName(const nlohmann::json& node, Location at, const std::string& slot,
                std::string& name);
  bool ReadSettings(const nlohmann::json& node, SceneObject& object, Location at);
  bool ReadActive(const nlohmann::json& node, SceneObject& object, Location at);
  bool ReadLayer(const nlohmann::json& value, SceneObject& object, Location at);
  bool ReadTransform(const nlohmann::json& value, SceneObject& object, Location at);
  bool BuildComponents(const nlohmann::json& list, SceneObject& object, Location at);
  bool BuildComponent(const nlohmann::json& entry, const std::string& slot, SceneObject& object,
                      Location at);
  bool ReadFields(Component& component, const nlohmann::json& fields,
                  const std::string& fieldPrefix, Location at);
  bool BuildChildren(const nlohmann::json& list, SceneObject& object, Location at);
  bool OverrideFields(const nlohmann::json& overrides, const std::string& templateName,
                      const IdScope& nestedIds, size_t firstBuilt, Location at);
  const Target* FindOverridden(const std::string& key, const std::string& templateName,
                               const IdScope& nestedIds, size_t firstBuilt, Location at);
  void DropReplacedReferences(const Component& component, const nlohmann::json& fields,
                              const std::string& fieldPath);
  bool RegisterId(const nlohmann::json& value, const std::string& field, Target target,
                  Location at);
  bool CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> allowed,
                 const std::string& prefix, Location at);
  bool ResolveReferences();
  // The target of an id of that scope, or of "<nested entry id>/<id inside it>"; null if none.
  static const Target* FindTarget(const IdScope& ids, const std::string& id);
  // Runs the registry's checks over the finished tree; the first problem fails the build.
  void CheckTree(const std::string& file);
  bool Fail(Location at, std::string field, std::string message);
  bool Fail(TemplateError error);
  void TakeDown();

  Scene& scene_;
  AssetDatabase& assets_;
  const ComponentRegistry& registry_;
  JsonFieldReader reader_;
  std::deque<IdScope> scopes_;
  std::deque<std::string> files_;
  std::vector<PendingReference> references_;
  // Every component made so far, in order: a nested template's are a contiguous run of it.
  std::vector<Target> built_;
  std::vector<std::string> nesting_;
  std::vector<std::shared_ptr<const Template>> nestedTemplates_;
  // The filled copies of documents with parameters, alive while their nodes are read.
  std::list<nlohmann::json> filled_;
  SceneObject* root_ = nullptr;
  std::optional<TemplateError> error_;
};

}  // namespace engine
