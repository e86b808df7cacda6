/*
 * Decodes the text, splits it into paragraphs at line feeds and wraps each to the area's width.
 * The finished lines then get an origin from the alignment, and a last pass walks a pen along each
 * one to place its glyphs. Wrapping, measuring and placing add up the same advances and kerning,
 * so they must stay in step or lines would break or align at the wrong width.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace engine {

namespace {

// Borrows the font, so it must not outlive it.
struct Run {
  const Font& font;
  int pixelSize;

  float Width(std::u32string_view text) const {
    float width = 0.0f;
    // Points at a glyph while the next one is fetched, so the font must keep earlier glyph
    // references valid.
    const Font::Glyph* previous = nullptr;
    for (char32_t cp : text) {
      const Font::Glyph& glyph = font.GetGlyph(pixelSize, cp);
      if (previous) width += font.Kerning(pixelSize, *previous, glyph);
      width += glyph.advance;
      previous = &glyph;
    }
    return width;
  }
};

void TrimTrailingSpaces(std::u32string& text) {
  while (!text.empty() && text.back() == U' ') text.pop_back();
}

// Greedy: a line takes words while they fit; a break drops the spaces at it.
void Wrap(const Run& run, std::u32string_view paragraph, float width,
          std::vector<std::u32string>& out) {
  std::u32string line;
  float lineWidth = 0.0f;
  size_t lastSpace = std::u32string::npos;
  for (char32_t cp : paragraph) {
    const Font::Glyph& glyph = run.font.GetGlyph(run.pixelSize, cp);
    const auto extra = [&] {
      if (line.empty()) return glyph.advance;
      const Font::Glyph& previous = run.font.GetGlyph(run.pixelSize, line.back());
      return run.font.Kerning(run.pixelSize, previous, glyph) + glyph.advance;
    };
    // A width of 0 or less turns wrapping off. Spaces never start a new line, and an empty line
    // takes its first glyph however wide, so each line makes progress.
    if (width > 0.0f && cp != U' ' && !line.empty() && lineWidth + extra() > width) {
      std::u32string rest;
      if (lastSpace != std::u32string::npos) {
        // When the "d" of "ab cd" does not fit, "ab" is finished and "c" opens the next line, to
        // which "d" is then added.
        rest = line.substr(lastSpace + 1);
        line.resize(lastSpace);
      }
      TrimTrailingSpaces(line);
      out.push_back(std::move(line));
      line = std::move(rest);
      // Measured afresh, as the carried part no longer has kerning against the space before it.
      lineWidth = run.Width(line);
      lastSpace = std::u32string::npos;
    }
    lineWidth += extra();
    if (cp == U' ') lastSpace = line.size();
    line.push_back(cp);
  }
  // Pushed even when empty: a blank paragraph keeps its row, and Build has at least one line for
  // its `texts.size() - 1`.
  out.push_back(std::move(line));
}

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::string_view utf8, int pixelSize,
                             glm::vec2 areaPixels, TextAlignment alignment) {
  const Run run{font, pixelSize};
  std::vector<std::u32string> texts;
  std::u32string paragraph;
  for (char32_t cp : DecodeUtf8(utf8)) {
    // Dropped so that a "\r\n" pair makes a single break.
    if (cp == U'\r') continue;
    if (cp != U'\n') {
      paragraph.push_back(cp);
      continue;
    }
    Wrap(run, paragraph, areaPixels.x, texts);
    paragraph.clear();
  }
  Wrap(run, paragraph, areaPixels.x, texts);

  TextLayout layout;
  const Font::Metrics metrics = font.GetMetrics(pixelSize);
  layout.lineHeight = metrics.lineHeight;
  // Relies on the enum's order, three columns to a row: MiddleRight is 5, so row 1 and column 2.
  const int row = static_cast<int>(alignment) / 3;
  const int column = static_cast<int>(alignment) % 3;
  // Two lines with line height 18, ascent 12 and descent -4 take 18 + 12 + 4 = 34. In an area 100
  // high, the top is then 100, 67 or 34.
  const float blockHeight =
      static_cast<float>(texts.size() - 1) * metrics.lineHeight + metrics.ascent - metrics.descent;
  const float top = row == 0   ? areaPixels.y
                    : row == 1 ? (areaPixels.y + blockHeight) * 0.5f
                               : blockHeight;
  for (size_t i = 0; i < texts.size(); ++i) {
    Line line;
    line.width = run.Width(texts[i]);
    // Negative for a line wider than the area, which then hangs over on both sides when centred.
    const float free = areaPixels.x - line.width;
    const float x = column == 0 ? 0.0f : column == 1 ? free * 0.5f : free;
    // Whole pixels keep glyph edges sharp on screen.
    line.origin = {std::round(x),
                   std::round(top - metrics.ascent - static_cast<float>(i) * metrics.lineHeight)};
    line.text = std::move(texts[i]);
    layout.lines.push_back(std::move(line));
  }

  for (const Line& line : layout.lines) {
    float pen = line.origin.x;
    const Font::Glyph* previous = nullptr;
    for (char32_t cp : line.text) {
      const Font::Glyph& glyph = font.GetGlyph(pixelSize, cp);
      if (previous) pen += font.Kerning(pixelSize, *previous, glyph);
      // A glyph without a bitmap gets no quad but still moves the pen.
      if (glyph.atlasSize.x > 0)
        layout.glyphs.push_back(
            {glyph.codepoint,
             {{pen + glyph.offset.x, line.origin.y + glyph.offset.y}, glyph.size},
             glyph.atlasMin,
             glyph.atlasSize});
      pen += glyph.advance;
      previous = &glyph;
    }
  }
  return layout;
}

}  // namespace engine
