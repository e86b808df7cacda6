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
// Shrink and Ellipsis do not wrap: Shrink lowers the pixel size until the block fits (down to
// one pixel), Ellipsis cuts each line that is too wide and ends it with "…".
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
                          glm::vec2 areaPixels, TextAlignment alignment,
                          TextOverflow overflow = TextOverflow::Wrap);

  // Whether the block (its widest line and its lines' height) lies within an area that size.
  bool FitsIn(glm::vec2 areaPixels) const;

  std::vector<Line> lines;
  std::vector<PlacedGlyph> glyphs;
  float lineHeight = 0.0f;
  // The size the glyphs were laid out at, smaller than asked for when shrunk.
  int pixelSize = 0;
  // The widest line and the block's height, in pixels.
  glm::vec2 extent{0.0f};
};

}  // namespace engine
