/*
 * Makes a texture asset named after the file without its extension, reading just the pixel size; a
 * failed read gives null.
 */
#include "engine/render/Texture.h"

#include "engine/render/ImageFile.h"

namespace engine {

std::shared_ptr<Texture> Texture::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                            std::string& error) {
  const auto size = ImageFile::ReadPixelSize(file, error);
  if (!size) return nullptr;
  return std::make_shared<Texture>(file.stem().string(), *size, file);
}

}  // namespace engine
