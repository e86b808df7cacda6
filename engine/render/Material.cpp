/*
 * Builds a material from a JSON object by passing each of its fields to ReadField, which writes
 * the value into the material's property block or returns a problem text. Textures are loaded
 * through the asset database along the way, so loading a material can load other assets too.
 */
#include "engine/render/Material.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonValues.h"
#include "engine/core/TextExcerpt.h"
#include "engine/render/JsonAssetFile.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Empty when the field was read into the material, else what is wrong with it.
std::string ReadField(AssetDatabase& assets, const std::string& key, const nlohmann::json& value,
                      Material& material) {
  if (key == "color") {
    Color color;
    std::string problem = json_values::Read(value, color);
    // Set only once the value has been read without a problem, so the block never receives a
    // half-read colour.
    if (problem.empty()) material.Values().SetColor(PropertyId::FromName("_Color"), color);
    return problem;
  }
  if (key == "texture") {
    std::string name;
    if (std::string problem = json_values::Read(value, name); !problem.empty()) return problem;
    // Checked before Load, so the database is not asked for a name it does not accept.
    if (!AssetDatabase::IsValidName(name))
      return json_values::Describe(value) + " is not a valid asset name";
    auto texture = assets.Load<Texture>(name);
    if (!texture) return "no texture named " + json_values::Describe(value) + " that loads";
    material.Values().SetTexture(PropertyId::FromName("_MainTex"), std::move(texture));
    return {};
  }
  return "not a material field (color, texture)";
}

}  // namespace

std::shared_ptr<Material> Material::LoadAsset(AssetDatabase& assets,
                                              const std::filesystem::path& file,
                                              std::string& error) {
  const std::optional<nlohmann::json> document = JsonAssetFile::Read(file, error);
  if (!document) return nullptr;
  if (!document->is_object()) {
    error = "expected an object with \"color\" and \"texture\", got " +
            json_values::Describe(*document);
    return nullptr;
  }
  auto material = std::make_shared<Material>(file.stem().string());
  // One bad field rejects the whole material: {"color": [1, 0, 0, 1], "tint": 2} returns null
  // because "tint" is not a known field. An empty object is accepted and gives a material with no
  // values set.
  for (const auto& [key, value] : document->items()) {
    if (std::string problem = ReadField(assets, key, value, *material); !problem.empty()) {
      error = Excerpt(key) + ": " + problem;
      return nullptr;
    }
  }
  return material;
}

}  // namespace engine
