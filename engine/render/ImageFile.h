#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace engine {

// Reads only the header of an image file: enough to lay out interface elements without
// decoding pixels.
class ImageFile {
 public:
  // The size in pixels, or nothing with `error` saying why.
  static std::optional<glm::ivec2> ReadPixelSize(const std::filesystem::path& file,
                                                 std::string& error);
};

}  // namespace engine
