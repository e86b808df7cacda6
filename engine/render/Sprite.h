#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;

// An interface or world sprite: a PNG in assets/sprites/. Only its size is read when it loads;
// the renderer decodes the pixels from `File()` when it first draws it.
class Sprite {
 public:
  static constexpr std::string_view kAssetKind = "sprite";
  static constexpr std::string_view kAssetFolder = "sprites";
  static constexpr std::string_view kAssetExtension = ".png";

  Sprite(std::string name, glm::ivec2 pixelSize, std::filesystem::path file = {})
      : name_(std::move(name)), pixelSize_(pixelSize), file_(std::move(file)) {}

  static std::shared_ptr<Sprite> LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                           std::string& error);

  const std::string& Name() const { return name_; }
  glm::ivec2 PixelSize() const { return pixelSize_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::string name_;
  glm::ivec2 pixelSize_;
  std::filesystem::path file_;
};

}  // namespace engine
