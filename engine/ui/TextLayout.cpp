/*
 * Turns UTF-8 text into aligned lines and positioned glyph quads for one font. The text is split
 * into paragraphs, which are wrapped, shrunk or cut according to the overflow mode, and the
 * resulting lines are then placed in the area. Measuring and placing add up the same advances and
 * kerning, so a line's measured width matches where its glyphs end up.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine {

namespace {

struct Run {
  const Font& font;
  int pixelSize;

  float Width(std::u32string_view text) const {
    float width = 0.0f;
    // The pointer is used after the next GetGlyph call, so glyph references must survive later
    // lookups.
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
    // Evaluated again after a break, because the kerning depends on whichever character then ends
    // the line.
    const auto extra = [&] {
      if (line.empty()) return glyph.advance;
      const Font::Glyph& previous = run.font.GetGlyph(run.pixelSize, line.back());
      return run.font.Kerning(run.pixelSize, previous, glyph) + glyph.advance;
    };
    // A space never starts a new line, it only hangs past the edge. With a width of 50 and
    // unkerned advances of 10, "aaa bbb" reaches 50 at "aaa b"; the next b would make 60, so "aaa"
    // goes out and "b" carries over.
    if (width > 0.0f && cp != U' ' && !line.empty() && lineWidth + extra() > width) {
      std::u32string rest;
      // Without a space to break at, the whole line goes out and the current character starts the
      // next one.
      if (lastSpace != std::u32string::npos) {
        rest = line.substr(lastSpace + 1);
        line.resize(lastSpace);
      }
      TrimTrailingSpaces(line);
      out.push_back(std::move(line));
      line = std::move(rest);
      lineWidth = run.Width(line);
      lastSpace = std::u32string::npos;
    }
    lineWidth += extra();
    if (cp == U' ') lastSpace = line.size();
    line.push_back(cp);
  }
  // Pushed even when empty, so a blank paragraph keeps its row and there is at least one line.
  out.push_back(std::move(line));
}

// The paragraphs, each wrapped at the width (none when it is 0).
std::vector<std::u32string> Lines(const Run& run, std::string_view utf8, float width) {
  std::vector<std::u32string> texts;
  std::u32string paragraph;
  for (char32_t cp : DecodeUtf8(utf8)) {
    // Dropping carriage returns makes CRLF text break just like LF text.
    if (cp == U'\r') continue;
    if (cp != U'\n') {
      paragraph.push_back(cp);
      continue;
    }
    Wrap(run, paragraph, width, texts);
    paragraph.clear();
  }
  Wrap(run, paragraph, width, texts);
  return texts;
}

// Needs at least one line, since the unsigned `lines - 1` would wrap at zero. Three lines with a
// line height of 20, an ascent of 15 and a descent of -4 give 40 + 15 + 4 = 59.
float BlockHeight(const Font::Metrics& metrics, size_t lines) {
  return static_cast<float>(lines - 1) * metrics.lineHeight + metrics.ascent - metrics.descent;
}

glm::vec2 Extent(const Run& run, const std::vector<std::u32string>& texts) {
  float widest = 0.0f;
  for (const std::u32string& text : texts) widest = std::max(widest, run.Width(text));
  return {widest, BlockHeight(run.font.GetMetrics(run.pixelSize), texts.size())};
}

bool Within(glm::vec2 extent, glm::vec2 area) {
  // Half a pixel of slack for the rounding of sizes computed from canvas units.
  return extent.x <= area.x + 0.5f && extent.y <= area.y + 0.5f;
}

// The largest size up to the one asked for at which the unwrapped block fits.
int ShrunkSize(const Font& font, std::string_view utf8, int pixelSize, glm::vec2 area) {
  int size = pixelSize;
  while (size > 1) {
    const Run run{font, size};
    const glm::vec2 extent = Extent(run, Lines(run, utf8, 0.0f));
    if (Within(extent, area)) break;
    // Glyph advances are rounded per size, so the ratio is a first guess stepped down from.
    const float ratio = std::min(extent.x > 0.0f ? area.x / extent.x : 1.0f,
                                 extent.y > 0.0f ? area.y / extent.y : 1.0f);
    // The cap of size - 1 makes each pass smaller, so the loop ends even when the ratio rounds
    // back to the same size. At size 20, an extent of 210 in an area of 200 gives 19; size 1 is
    // accepted unmeasured.
    size = std::clamp(static_cast<int>(std::floor(static_cast<float>(size) * ratio)), 1, size - 1);
  }
  return size;
}

void CutWithEllipsis(const Run& run, std::u32string& line, float width) {
  if (run.Width(line) <= width + 0.5f) return;
  constexpr std::u32string_view kEllipsis = U"\u2026";
  while (!line.empty()) {
    line.pop_back();
    TrimTrailingSpaces(line);
    // Measured with the ellipsis attached, so its advance and kerning count too. If nothing else
    // fits, the line becomes the ellipsis alone, even where that is too wide.
    if (run.Width(std::u32string(line).append(kEllipsis)) <= width + 0.5f) break;
  }
  line.append(kEllipsis);
}

TextLayout Place(const Run& run, std::vector<std::u32string> texts, glm::vec2 areaPixels,
                 TextAlignment alignment) {
  const Font& font = run.font;
  const int pixelSize = run.pixelSize;
  TextLayout layout;
  layout.pixelSize = pixelSize;
  const Font::Metrics metrics = font.GetMetrics(pixelSize);
  layout.lineHeight = metrics.lineHeight;
  // Relies on TextAlignment listing three columns per row, from the top: MiddleRight is 5, giving
  // row 1 and column 2.
  const int row = static_cast<int>(alignment) / 3;
  const int column = static_cast<int>(alignment) % 3;
  const float blockHeight = BlockHeight(metrics, texts.size());
  // Height of the block's upper edge above the area's bottom. For an area 100 high and a block of
  // 40, this is 100, 70 or 40 for the upper, middle and lower rows.
  const float top = row == 0   ? areaPixels.y
                    : row == 1 ? (areaPixels.y + blockHeight) * 0.5f
                               : blockHeight;
  for (size_t i = 0; i < texts.size(); ++i) {
    TextLayout::Line line;
    line.width = run.Width(texts[i]);
    layout.extent.x = std::max(layout.extent.x, line.width);
    // Negative for a line wider than the area: centred text then sticks out on both sides,
    // right-aligned text on the left.
    const float free = areaPixels.x - line.width;
    const float x = column == 0 ? 0.0f : column == 1 ? free * 0.5f : free;
    // Whole pixels keep glyph edges sharp on screen.
    line.origin = {std::round(x),
                   std::round(top - metrics.ascent - static_cast<float>(i) * metrics.lineHeight)};
    line.text = std::move(texts[i]);
    layout.lines.push_back(std::move(line));
  }
  layout.extent.y = blockHeight;

  for (const TextLayout::Line& line : layout.lines) {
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

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::string_view utf8, int pixelSize,
                             glm::vec2 areaPixels, TextAlignment alignment, TextOverflow overflow) {
  switch (overflow) {
    case TextOverflow::Shrink: {
      const Run run{font, ShrunkSize(font, utf8, pixelSize, areaPixels)};
      return Place(run, Lines(run, utf8, 0.0f), areaPixels, alignment);
    }
    case TextOverflow::Ellipsis: {
      const Run run{font, pixelSize};
      // A zero width turns wrapping off, leaving one line per paragraph to cut.
      std::vector<std::u32string> texts = Lines(run, utf8, 0.0f);
      for (std::u32string& text : texts) CutWithEllipsis(run, text, areaPixels.x);
      return Place(run, std::move(texts), areaPixels, alignment);
    }
    case TextOverflow::Wrap:
      break;
  }
  const Run run{font, pixelSize};
  return Place(run, Lines(run, utf8, areaPixels.x), areaPixels, alignment);
}

bool TextLayout::FitsIn(glm::vec2 areaPixels) const {
  return Within(extent, areaPixels);
}

}  // namespace engine
