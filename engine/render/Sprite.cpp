/*
 * Makes a sprite by reading just the image's pixel size: "coin.png" becomes a sprite named "coin",
 * and a failed read gives null.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ImageFile.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                          std::string& error) {
  const auto size = ImageFile::ReadPixelSize(file, error);
  if (!size) return nullptr;
  return std::make_shared<Sprite>(file.stem().string(), *size, file);
}

}  // namespace engine
