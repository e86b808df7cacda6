#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/ImageFile.h"

namespace engine {

// A PNG asset known by its name and pixel size; the renderer decodes the pixels from File()
// when it first draws it. Sprite and Texture differ only in where their files live.
class ImageAsset {
 public:
  ImageAsset(std::string name, glm::ivec2 pixelSize, std::filesystem::path file = {})
      : name_(std::move(name)), pixelSize_(pixelSize), file_(std::move(file)) {}

  const std::string& Name() const { return name_; }
  glm::ivec2 PixelSize() const { return pixelSize_; }
  const std::filesystem::path& File() const { return file_; }

 protected:
  template <class T>
  static std::shared_ptr<T> LoadImage(const std::filesystem::path& file, std::string& error) {
    const auto size = ImageFile::ReadPixelSize(file, error);
    if (!size) return nullptr;
    return std::make_shared<T>(file.stem().string(), *size, file);
  }

 private:
  std::string name_;
  glm::ivec2 pixelSize_;
  std::filesystem::path file_;
};

}  // namespace engine
