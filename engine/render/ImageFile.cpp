/*
 * Asks stb_image for an image's width and height and turns a refusal into a message for the
 * caller, leaving `error` untouched on success.
 */
#include "engine/render/ImageFile.h"

#include <stb_image.h>

namespace engine {

std::optional<glm::ivec2> ImageFile::ReadPixelSize(const std::filesystem::path& file,
                                                   std::string& error) {
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info(file.string().c_str(), &width, &height, &channels)) {
    // The reason may be null, which std::string must not be built from.
    const char* reason = stbi_failure_reason();
    error = std::string("not a readable image (") + (reason ? reason : "unknown format") + ")";
    return std::nullopt;
  }
  return glm::ivec2(width, height);
}

}  // namespace engine
