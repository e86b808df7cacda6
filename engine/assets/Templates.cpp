/*
 * Turns a template name, a loaded template or JSON text into an object tree by handing the parsed
 * document to a TemplateBuilder made for that one call. Failures become one error with a null
 * result: those of templates go to the asset database as broken assets, while bad names, missing
 * files and problems in plain text go straight to the log.
 */
#include "engine/assets/Templates.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

SceneObject* Report(const TemplateError& error) {
  Log::Error(error.Line());
  return nullptr;
}

// A template that is there but cannot be read or built.
SceneObject* ReportBroken(AssetDatabase& assets, const TemplateError& error) {
  assets.ReportBrokenAsset(error.Line());
  return nullptr;
}

}  // namespace

// The registry is held by pointer so that SetRegistry can swap it; each build reads it afresh, so
// a swap affects later instantiations only.
Templates::Templates(Engine& engine) : engine_(engine), registry_(&ComponentRegistry::Global()) {}

std::shared_ptr<const Template> Templates::Load(std::string_view templateName) {
  return engine_.Service<AssetDatabase>().Load<Template>(std::string(templateName));
}

bool Templates::Exists(std::string_view templateName) const {
  return engine_.Service<AssetDatabase>().Exists<Template>(templateName);
}

std::filesystem::path Templates::Folder() const {
  return engine_.Service<AssetDatabase>().Root() / Template::kAssetFolder;
}

// Checks the name, then the file, then the load, so that a bad name, a missing template and a
// broken one get different messages.
SceneObject* Templates::Instantiate(std::string_view templateName, SceneObject* parent) {
  AssetDatabase& assets = engine_.Service<AssetDatabase>();
  const std::string name(templateName);
  const std::string quoted = Quoted(name);
  if (!AssetDatabase::IsValidName(name))
    return Report({"", "", "", "template name " + quoted + " is not a valid asset name"});
  const auto file = assets.Find(Template::kAssetFolder, name, Template::kAssetExtension);
  if (!file)
    return Report(
        {(assets.Root() / Template::kAssetFolder).string(), "", "", "no template named " + quoted});
  // Errors raised by the load are collected to become the message of the single line reported
  // below. Collecting ends before the null check, so it is switched off on failure too.
  assets.BeginCollectingErrors();
  const std::shared_ptr<const Template> loaded = assets.Load<Template>(name);
  assets.EndCollectingErrors();
  if (!loaded) return ReportBroken(assets, {file->string(), "", "", assets.CollectedError()});

  TemplateBuilder builder(engine_.GetScene(), assets, *registry_);
  SceneObject* root = builder.Build(loaded->Document(), file->string(), name, parent);
  // Error() dereferences an optional that is filled by a failed build, so it is read only when
  // root is null.
  return root ? root : ReportBroken(assets, builder.Error());
}

SceneObject* Templates::Instantiate(const Template& loaded, std::string_view sourceName,
                                    SceneObject* parent) {
  AssetDatabase& assets = engine_.Service<AssetDatabase>();
  TemplateBuilder builder(engine_.GetScene(), assets, *registry_);
  // The empty template name tells the builder that this document was not looked up by name here.
  SceneObject* root = builder.Build(loaded.Document(), std::string(sourceName), "", parent);
  return root ? root : ReportBroken(assets, builder.Error());
}

SceneObject* Templates::InstantiateFromText(std::string_view json, std::string_view sourceName,
                                            SceneObject* parent) {
  const std::string source(sourceName);
  std::string error;
  const std::shared_ptr<const Template> parsed = Template::Parse(json, error);
  if (!parsed) return Report({source, "", "", error});

  TemplateBuilder builder(engine_.GetScene(), engine_.Service<AssetDatabase>(), *registry_);
  SceneObject* root = builder.Build(parsed->Document(), source, "", parent);
  return root ? root : Report(builder.Error());
}

}  // namespace engine
