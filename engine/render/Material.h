#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class AssetDatabase;

// A material's own property values, shared by every renderer that draws with it. Per-object
// differences belong in each renderer's property block, not in copies of the material.
//
// As an asset ("material", assets/materials/NAME.json): {"color": [r, g, b, a], "texture":
// "name"}, both optional, become "_Color" and "_MainTex" (a texture from assets/textures/).
class Material {
 public:
  static constexpr std::string_view kAssetKind = "material";
  static constexpr std::string_view kAssetFolder = "materials";
  static constexpr std::string_view kAssetExtension = ".json";

  explicit Material(std::string name = {}) : name_(std::move(name)) {}

  static std::shared_ptr<Material> LoadAsset(AssetDatabase& assets,
                                             const std::filesystem::path& file, std::string& error);

  const std::string& Name() const { return name_; }
  MaterialPropertyBlock& Values() { return values_; }
  const MaterialPropertyBlock& Values() const { return values_; }

 private:
  std::string name_;
  MaterialPropertyBlock values_;
};

}  // namespace engine
