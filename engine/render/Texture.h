#pragma once

#include <string_view>

#include "engine/render/ImageAsset.h"

namespace engine {

class AssetDatabase;

// A texture for raw images and materials: a PNG in assets/textures/.
class Texture : public ImageAsset {
 public:
  static constexpr std::string_view kAssetKind = "texture";
  static constexpr std::string_view kAssetFolder = "textures";
  static constexpr std::string_view kAssetExtension = ".png";

  using ImageAsset::ImageAsset;

  static std::shared_ptr<Texture> LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                            std::string& error) {
    return LoadImage<Texture>(file, error);
  }
};

}  // namespace engine
