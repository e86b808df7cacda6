#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

class Font;

// Text placed in a rectangle, in pixels relative to the rectangle's lower-left corner, y up:
// lines broken at '\n' and, when a line is wider than the rectangle, at the last space before
// the edge (a word wider than the whole rectangle breaks between characters), each line aligned
// on its own, the block aligned as a whole. Lines that do not fit vertically still run over.
class TextLayout {
 public:
  struct PlacedGlyph {
    char32_t codepoint = 0;
    // The glyph's bitmap on the layout, and its pixels in the atlas (rows from the top).
    Rect quad;
    glm::ivec2 atlasMin{0};
    glm::ivec2 atlasSize{0};
  };

  struct Line {
    std::u32string text;
    float width = 0.0f;
    // Pen start and baseline height.
    glm::vec2 origin{0.0f};
  };

  static TextLayout Build(const Font& font, std::string_view utf8, int pixelSize,
                          glm::vec2 areaPixels, TextAlignment alignment);

  std::vector<Line> lines;
  std::vector<PlacedGlyph> glyphs;
  float lineHeight = 0.0f;
};

}  // namespace engine
