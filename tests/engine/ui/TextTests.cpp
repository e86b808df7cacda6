/*
 * Lays text out with a real font and checks lines, glyph quads and atlas pixels, ending with a
 * label followed from scene JSON to its draw batch. A layout takes UTF-8 text, a pixel size and an
 * area, and gives lines and glyphs with y growing upwards; the glyph images come from an atlas
 * that the shared font keeps for each pixel size. Most expected widths are measured with the font
 * itself, so they follow its metrics and aren't fixed pixel counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetTestFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawBuilder.h"
#include "support/SceneFixture.h"

namespace {

using engine::Font;
using engine::TextAlignment;
using engine::TextLayout;

constexpr int kPixels = 20;

// Ink bounds of a layout, in layout pixels.
struct Ink {
  // The bounds start inside out, so the first glyph sets both corners. lowest() is needed for the
  // upper one because min() is the smallest positive float. A layout without glyphs leaves low
  // above high.
  glm::vec2 low{std::numeric_limits<float>::max()};
  glm::vec2 high{std::numeric_limits<float>::lowest()};
};

Ink InkOf(const TextLayout& layout) {
  Ink ink;
  for (const auto& glyph : layout.glyphs) {
    ink.low = glm::min(ink.low, glyph.quad.min);
    ink.high = glm::max(ink.high, glyph.quad.Max());
  }
  return ink;
}

// Collects the text as code points, so comparing it checks where lines break and which spaces are
// dropped, whatever the glyph positions.
std::vector<std::u32string> LinesOf(const TextLayout& layout) {
  std::vector<std::u32string> lines;
  for (const auto& line : layout.lines) lines.push_back(line.text);
  return lines;
}

// Every test here uses the real DejaVu Sans the build copies beside the assets.
class TextTest : public SceneFixture {
 protected:
  // The font comes from the base fixture's assets, which are ready before this member is
  // initialised. A font that isn't found leaves the pointer null, and SetUp then stops the test.
  TextTest() : font(Assets().Load<Font>(std::string(Font::kDefaultName))) {}

  void SetUp() override { ASSERT_TRUE(font) << "DejaVuSans.ttf not found in the asset roots"; }

  // The font is const here, yet asking for glyphs still adds them to its atlases, as the atlas
  // test shows.
  std::shared_ptr<const Font> font;
};

// Nine alignments place the same two lines, the second narrower than the first. Columns and rows
// are checked apart, so each row of the table states just which edge or centre it expects.
TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
  const glm::vec2 area{400, 200};
  // Where the ink's centre should be on each axis, with how much slack for side bearings.
  enum Column { kLeft, kCentre, kRight };
  enum Row { kTop, kMiddle, kBottom };
  struct Case {
    TextAlignment alignment;
    Column column;
    Row row;
  } const cases[] = {
      {TextAlignment::UpperLeft, kLeft, kTop},
      {TextAlignment::UpperCenter, kCentre, kTop},
      {TextAlignment::UpperRight, kRight, kTop},
      {TextAlignment::MiddleLeft, kLeft, kMiddle},
      {TextAlignment::MiddleCenter, kCentre, kMiddle},
      {TextAlignment::MiddleRight, kRight, kMiddle},
      {TextAlignment::LowerLeft, kLeft, kBottom},
      {TextAlignment::LowerCenter, kCentre, kBottom},
      {TextAlignment::LowerRight, kRight, kBottom},
  };
  const Font::Metrics metrics = font->GetMetrics(kPixels);
  for (const Case& c : cases) {
    // Adds the alignment's number to any failure message in this round.
    SCOPED_TRACE(static_cast<int>(c.alignment));
    const TextLayout layout = TextLayout::Build(*font, "Hello\nHH", kPixels, area, c.alignment);
    ASSERT_EQ(layout.lines.size(), 2u);
    const Ink ink = InkOf(layout);
    const float width = layout.lines[0].width;
    switch (c.column) {
      case kLeft:
        // Ink doesn't start exactly at the line's origin, because a glyph has some blank space at
        // its side; 3 px leaves room for it.
        EXPECT_NEAR(ink.low.x, 0.0f, 3.0f);
        break;
      case kCentre:
        // Compares the line's origin and measured width, not the ink, so the blank space at the
        // sides plays no part.
        EXPECT_NEAR(layout.lines[0].origin.x, (area.x - width) / 2, 1.0f);
        break;
      case kRight:
        EXPECT_NEAR(ink.high.x, area.x, 3.0f);
        break;
    }
    // Each line is aligned on its own: the short second line starts further in unless left.
    if (c.column == kLeft)
      EXPECT_EQ(layout.lines[1].origin.x, layout.lines[0].origin.x);
    else
      EXPECT_GT(layout.lines[1].origin.x, layout.lines[0].origin.x);
    // The origins' y values are one line height apart, and the first line has the higher one
    // because y grows upwards.
    EXPECT_NEAR(layout.lines[0].origin.y - layout.lines[1].origin.y, metrics.lineHeight, 1.0f);
    switch (c.row) {
      case kTop:
        EXPECT_LE(ink.high.y, area.y);
        // The ink's top is below the area's top by less than one ascent, so the block really
        // touches the top and isn't just somewhere inside.
        EXPECT_GT(ink.high.y, area.y - metrics.ascent);
        break;
      case kMiddle:
        // The slack is wider here because the ink has no descenders, so its centre lies a little
        // off the centre of the block.
        EXPECT_NEAR((ink.low.y + ink.high.y) / 2, area.y / 2, 4.0f);
        break;
      case kBottom:
        EXPECT_GE(ink.low.y, 0.0f);
        // The descent is negative, so -descent is the height of the last baseline above the
        // bottom. None of these letters goes below the baseline, so the lowest ink should be about
        // there.
        EXPECT_LT(ink.low.y, -metrics.descent + 1.0f);
        break;
    }
  }
}

// The boxes are sized from measured text plus a little slack, so a rounding difference can't push
// out a word that is meant to fit. With room for "alpha beta" and one pixel more, "gamma" has to
// go to the next line.
TEST_F(TextTest, LongLinesWrapAtTheLastSpaceThatFits) {
  const auto width = [&](const char* text) { return font->Measure(text, kPixels); };
  struct Case {
    std::string name;
    std::string text;
    float width;
    std::vector<std::u32string> lines;
  } const cases[] = {
      {"fits", "alpha beta", width("alpha beta") + 1, {U"alpha beta"}},
      {"breaks at the space",
       "alpha beta gamma",
       width("alpha beta") + 1,
       {U"alpha beta", U"gamma"}},
      {"spaces at a break go", "alpha   beta", width("alpha ") + 1, {U"alpha", U"beta"}},
      {"every word alone", "alpha beta gamma", width("gamma") + 1, {U"alpha", U"beta", U"gamma"}},
      {"a word wider than the box breaks inside",
       "abcdefgh",
       width("abcd") + 0.5f,
       {U"abcd", U"efgh"}},
      {"newlines always break", "one\ntwo\r\n\nthree", 1000, {U"one", U"two", U"", U"three"}},
      {"no width, no wrapping", "alpha beta", 0, {U"alpha beta"}},
  };
  // The spaces where a line breaks belong to neither line, and a carriage return before a newline
  // leaves no trace in the text. An empty line is still a line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLayout layout =
        TextLayout::Build(*font, c.text, kPixels, {c.width, 500}, TextAlignment::UpperLeft);
    EXPECT_EQ(LinesOf(layout), c.lines);
    // A width of 0 means no limit, so in that row the line is naturally wider than the box and the
    // check is left out.
    if (c.width > 0) {
      for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width);
    }
  }
}

// A name or a number in a box too small for it: shrink keeps it whole on one line at a smaller
// size, ellipsis keeps the size and cuts it; either way it stays inside the box, where a plain
// wrap breaks it across lines and runs over.
TEST_F(TextTest, ShrinkAndEllipsisKeepATextInsideItsBox) {
  const std::string name = "TRASH_PLASTIC";
  const float wide = font->Measure(name, kPixels);
  // 60% of the name's width and 30 px high, which has room for one line of 20 px text but not for
  // two.
  const glm::vec2 narrow{wide * 0.6f, kPixels * 1.5f};
  const TextLayout wrapped =
      TextLayout::Build(*font, name, kPixels, narrow, TextAlignment::MiddleLeft);
  EXPECT_FALSE(wrapped.FitsIn(narrow)) << "the fault the other modes mend";
  // The name has no space to break at, so wrapping has to split it inside the word.
  EXPECT_GT(wrapped.lines.size(), 1u);

  struct Case {
    const char* what;
    std::string text;
    glm::vec2 area;
    engine::TextOverflow overflow;
    std::u32string line;
    bool smaller;
  } const cases[] = {
      {"shrink: too wide", name, narrow, engine::TextOverflow::Shrink, U"TRASH_PLASTIC", true},
      {"shrink: too tall", "12", {wide, kPixels * 0.6f}, engine::TextOverflow::Shrink, U"12", true},
      {"shrink: fits already", "12", narrow, engine::TextOverflow::Shrink, U"12", false},
      {"ellipsis: too wide", name, narrow, engine::TextOverflow::Ellipsis, U"TRASH_P\u2026", false},
      {"ellipsis: fits already", "12", narrow, engine::TextOverflow::Ellipsis, U"12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextLayout layout =
        TextLayout::Build(*font, c.text, kPixels, c.area, TextAlignment::MiddleLeft, c.overflow);
    // Checked fatally, since the lines below read the first line.
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.FitsIn(c.area)) << layout.extent.x << " x " << layout.extent.y;
    const Ink ink = InkOf(layout);
    // One pixel of slack on either side, since anti-aliased edges may reach slightly past the
    // measured width.
    EXPECT_GE(ink.low.x, -1.0f);
    EXPECT_LE(ink.high.x, c.area.x + 1.0f);
    // Works in both directions: a text that already fits must keep its full size, and ellipsis
    // never changes the size.
    EXPECT_EQ(layout.pixelSize < kPixels, c.smaller) << layout.pixelSize;
    // How many letters remain before the cut depends on glyph widths, so only the last character
    // is compared: the ellipsis when the text was cut, or the 2 of "12" when it fitted.
    if (c.overflow == engine::TextOverflow::Ellipsis) {
      EXPECT_EQ(layout.lines[0].text.back(), c.line.back());
    } else {
      EXPECT_EQ(layout.lines[0].text, c.line);
    }
  }
}

// The text's string literal is split before the b, because b is a hexadecimal digit and would
// otherwise be read as part of the escape before it.
TEST_F(TextTest, UnknownCharactersDrawAsQuestionMarks) {
  // DejaVu Sans has no CJK; U+4E00 is the ideograph for "one".
  const TextLayout layout = TextLayout::Build(*font,
                                              "a\xE4\xB8\x80"
                                              "b",
                                              kPixels, {500, 100}, TextAlignment::UpperLeft);
  // Five bytes give three glyphs: the middle three bytes are one character, replaced by one
  // question mark and not by three.
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_EQ(layout.glyphs[0].codepoint, U'a');
  EXPECT_EQ(layout.glyphs[1].codepoint, U'?');
  EXPECT_EQ(layout.glyphs[2].codepoint, U'b');
  // The replacement happens only when a glyph is chosen; the line keeps the character that was
  // written.
  EXPECT_EQ(layout.lines[0].text, U"a\u4E00b");
  // Measuring has to make the same replacement as drawing, or wrapping would work with widths that
  // don't match what is shown.
  EXPECT_FLOAT_EQ(font->Measure("\xE4\xB8\x80", kPixels), font->Measure("?", kPixels));
  // Accented Latin is in the font and keeps its own glyph.
  EXPECT_EQ(font->GetGlyph(kPixels, U'é').codepoint, U'é');
}

// In the malformed rows each rejected byte gives one replacement character, so the two-byte
// overlong form gives two and the value beyond the Unicode range gives four. Decoding goes on at
// the next byte, which is why the z after a stray byte survives.
TEST_F(TextTest, Utf8DecodingReplacesBrokenSequences) {
  struct Case {
    std::string name;
    std::string bytes;
    std::u32string decoded;
  } const cases[] = {
      {"ascii", "Ab", U"Ab"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"é€\U0001F600"},
      {"truncated at the end", "a\xC3", U"a\uFFFD"},
      {"stray continuation", "\x80z", U"\uFFFDz"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.decoded) << c.name;
}

TEST_F(TextTest, TheAtlasGrowsForNewGlyphsAndKeepsTheOldOnes) {
  // Large enough that the glyphs prepared below don't fit into the atlas at its first size.
  constexpr int kLarge = 120;
  const auto atlas = font->Atlas(kLarge);
  // Copied out, because the atlas grows in place and its own size will have changed by the time of
  // the comparison.
  const glm::ivec2 startSize = atlas->size;
  // A copy and not a reference, so the position it holds stays the one from before the growth.
  const Font::Glyph first = font->GetGlyph(kLarge, U'A');
  // Pixels are stored row by row with four bytes each, alpha last: in an atlas 256 wide, (2, 1) is
  // at (256 + 2) * 4 + 3 = 1035. The width is read on each call, so the lambda still finds the
  // right byte after the atlas has grown.
  const auto alphaAt = [&](glm::ivec2 p) {
    return atlas->rgba[(static_cast<size_t>(p.y) * static_cast<size_t>(atlas->size.x) +
                        static_cast<size_t>(p.x)) *
                           4 +
                       3];
  };
  std::vector<uint8_t> before;
  for (int y = 0; y < first.atlasSize.y; ++y)
    for (int x = 0; x < first.atlasSize.x; ++x)
      before.push_back(alphaAt(first.atlasMin + glm::ivec2(x, y)));
  // Guards the later comparison: two blank glyph images would be equal as well and prove nothing.
  EXPECT_GT(*std::max_element(before.begin(), before.end()), 200) << "the glyph has ink";

  const uint64_t version = atlas->version;
  font->GetGlyph(kLarge, U'A');
  EXPECT_EQ(atlas->version, version) << "a known glyph changes nothing";
  // 61 characters, with A left out because it is already in the atlas.
  font->Prepare("BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", kLarge);
  EXPECT_GT(atlas->version, version);
  // Compares areas, so growth in either direction counts.
  EXPECT_GT(atlas->size.x * atlas->size.y, startSize.x * startSize.y);
  EXPECT_EQ(font->Atlas(kLarge), atlas) << "the same image, so the renderer re-uploads it";

  std::vector<uint8_t> after;
  for (int y = 0; y < first.atlasSize.y; ++y)
    for (int x = 0; x < first.atlasSize.x; ++x)
      after.push_back(alphaAt(first.atlasMin + glm::ivec2(x, y)));
  // The same pixels at the same place: quads laid out before the growth still point at their
  // glyph.
  EXPECT_EQ(after, before);
  EXPECT_EQ(font->GetGlyph(kLarge, U'A').atlasMin, first.atlasMin);
  EXPECT_NE(font->Atlas(kPixels), atlas) << "each pixel size has its own atlas";
}

TEST_F(TextTest, TextIsDrawnFromTheAtlasAtCanvasScale) {
  // Puts the canvas's centre at (540, 960). The label's 300x50 units become 600x100 px at scale 2,
  // so it spans x from 240 to 840 and y from 910 to 1010.
  engine::Screen::Current().SetSize(1080, 1920);
  Load(R"({"name": "canvas", "components": [{"type": "Canvas", "fields": {"scaleFactor": 2}}],
    "children": [{"name": "label", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 50]}},
      {"type": "Text", "fields": {"text": "Hi you", "fontSize": 14, "color": [1, 0, 0, 1]}}]}]})");
  engine::RenderFrame frame;
  // Called directly, so the batches are examined without building a frame through the renderer.
  engine::UiDrawBuilder::Append(frame);
  ASSERT_EQ(frame.ui.size(), 1u);
  const engine::UiBatch& batch = frame.ui[0];
  // Font size 14 on a canvas of scale 2 draws with 28-pixel glyphs.
  EXPECT_EQ(batch.texture.pixels, font->Atlas(28));
  EXPECT_EQ(batch.vertices.size(), 4u * 5u) << "five letters, the space has no quad";
  for (const auto& v : batch.vertices) {
    EXPECT_EQ(v.color, glm::vec4(1, 0, 0, 1));
    // Inside the label's 600x100 pixels from (240, 910), top-left aligned.
    EXPECT_GE(v.position.x, 240.0f);
    EXPECT_LE(v.position.x, 240.0f + font->Measure("Hi you", 28) + 1.0f);
    EXPECT_LE(v.position.y, 1010.0f);
    // The text is a single line at the top, so no vertex may lie more than one line height below
    // 1010.
    EXPECT_GE(v.position.y, 1010.0f - font->GetMetrics(28).lineHeight);
    EXPECT_GE(v.uv.x, 0.0f);
    EXPECT_LE(v.uv.y, 1.0f);
  }
}

// Goes through both ways in, raw bytes and a file found by the asset database. It needs no scene,
// so it builds its own asset folder and uses no fixture.
TEST(FontFile, SomethingThatIsNotAFontIsOneErrorNamingTheFile) {
  std::string error;
  EXPECT_FALSE(Font::FromBytes("junk", {1, 2, 3, 4}, error));
  EXPECT_EQ(error, "not a TrueType font");
  // Emptied so that the next check sees what the second call wrote and not the message left by the
  // first.
  error.clear();
  EXPECT_FALSE(Font::FromBytes("empty", {}, error));
  EXPECT_FALSE(error.empty());

  AssetTestFolder folder;
  folder.Write("fonts/Broken.ttf", "definitely not a font");
  engine::AssetDatabase assets(folder.Root());
  // Capturing starts just before the load, so the single line counted below is the one that load
  // reports.
  LogCapture log;
  EXPECT_FALSE(assets.Load<Font>("Broken"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text,
            (folder.Root() / "fonts" / "Broken.ttf").string() + ": not a TrueType font");
  // The build's extra root still supplies the default font to any asset root.
  EXPECT_TRUE(assets.Load<Font>(std::string(Font::kDefaultName)));
}

}  // namespace
