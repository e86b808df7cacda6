#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// RGBA8 pixels in memory, rows from the top: a font atlas, a generated texture, a screenshot.
// `version` goes up whenever the pixels change, so the renderer knows to upload them again.
struct PixelImage {
  glm::ivec2 size{0, 0};
  std::vector<uint8_t> rgba;
  uint64_t version = 0;
};

}  // namespace engine
