#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// stb_truetype trusts every offset and count in a font file, so a damaged file makes it read
// past the end of the bytes. This walks what it reads (the table directory, the character map it
// picks, the metrics, every glyph outline, the kerning) before it is given the file.
class FontTables {
 public:
  // Empty when every read of the rasteriser stays inside bytes; otherwise what is wrong.
  static std::string Problem(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
