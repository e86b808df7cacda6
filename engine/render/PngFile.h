#pragma once

#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"

namespace engine {

// Writes RGBA images as PNG files: screenshots of drawn frames.
class PngFile {
 public:
  // Rows from the top, as PixelImage holds them. False (with error naming the file) for an
  // empty or inconsistent image or a file that cannot be written; never a half-written file.
  static bool Write(const std::filesystem::path& file, const PixelImage& image, std::string& error);
};

}  // namespace engine
