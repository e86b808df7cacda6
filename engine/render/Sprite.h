/*
 * Defines the sprite kind of image asset: the constants give its kind, folder and extension,
 * construction is inherited from ImageAsset, and loading is left to LoadImage with Sprite as the
 * type.
 */
#pragma once

#include <string_view>

#include "engine/render/ImageAsset.h"

namespace engine {

class AssetDatabase;

// An interface or world sprite: a PNG in assets/sprites/.
class Sprite : public ImageAsset {
 public:
  static constexpr std::string_view kAssetKind = "sprite";
  static constexpr std::string_view kAssetFolder = "sprites";
  static constexpr std::string_view kAssetExtension = ".png";

  using ImageAsset::ImageAsset;

  static std::shared_ptr<Sprite> LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                           std::string& error) {
    return LoadImage<Sprite>(file, error);
  }
};

}  // namespace engine
