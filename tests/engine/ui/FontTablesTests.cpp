// Damaged font files never reach the rasteriser, which reads wherever their offsets point.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontTables.h"

namespace {

using engine::Font;
using engine::FontTables;
using Bytes = std::vector<uint8_t>;

// Reads the whole default font from the asset roots. A missing file gives an empty vector, which
// the fixture's SetUp reports as a failure.
Bytes ShippedFont() {
  const engine::AssetDatabase assets;
  const auto file = assets.Find(Font::kAssetFolder, Font::kDefaultName, Font::kAssetExtension);
  if (!file) return {};
  std::ifstream in(*file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Font files store numbers with the high byte first, whatever the machine uses. There is no bounds
// check here, so the caller must keep all four bytes inside the vector.
uint32_t U32(const Bytes& bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}
uint16_t U16(const Bytes& bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}
// Writes in the same byte order as U16 reads; each cast keeps just the low eight bits.
void Put16(Bytes& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value >> 8);
  bytes[at + 1] = static_cast<uint8_t>(value);
}
void Put32(Bytes& bytes, size_t at, uint32_t value) {
  Put16(bytes, at, static_cast<uint16_t>(value >> 16));
  Put16(bytes, at + 2, static_cast<uint16_t>(value));
}

// Where the table directory says a table starts, and where its directory entry is.
struct TableAt {
  // Kept beside the offset so that a test can overwrite the directory entry itself, not only the
  // table it points to.
  size_t entry = 0;
  size_t offset = 0;
};
// The directory starts after a 12-byte header whose count is at byte 4. Each entry is 16 bytes,
// with the tag first and the table's offset 8 bytes in, so entry 2 begins at 12 + 32 = 44.
TableAt Table(const Bytes& font, std::string_view tag) {
  for (size_t i = 0, count = U16(font, 4); i < count; ++i) {
    const size_t entry = 12 + 16 * i;
    if (std::string_view(reinterpret_cast<const char*>(&font[entry]), 4) == tag)
      return {entry, U32(font, entry + 8)};
  }
  // The function returns a value, so it can't use a fatal assertion; it records the failure and
  // gives zeros.
  ADD_FAILURE() << "no table " << tag;
  return {};
}

// Draws what text would draw, so a miss of the check reads out of bounds (the sanitizer build
// stops on it).
void UseEveryWay(const Font& font) {
  font.GetMetrics(24);
  std::vector<const Font::Glyph*> glyphs;
  for (char32_t c = 32; c < 127; ++c) glyphs.push_back(&font.GetGlyph(24, c));
  // Adds characters of two, three and four UTF-8 bytes, the last beyond 16 bits, so that lookups
  // outside ASCII are tried as well.
  for (char32_t c : {U'é', U'€', U'\uFFFD', U'\U0001F600'}) glyphs.push_back(&font.GetGlyph(24, c));
  // Kerns each neighbouring pair. The pointers were collected while more glyphs were being added,
  // so this relies on a glyph staying where it is in memory.
  for (size_t i = 1; i < glyphs.size(); ++i) font.Kerning(24, *glyphs[i - 1], *glyphs[i]);
}

class FontTablesTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so no test indexes into an empty vector.
  void SetUp() override { ASSERT_FALSE(font.empty()) << "DejaVuSans.ttf not found"; }
  Bytes font = ShippedFont();
};

TEST_F(FontTablesTest, TheShippedFontPassesAndDraws) {
  EXPECT_EQ(FontTables::Problem(font), "");
  std::string error;
  const auto loaded = Font::FromBytes("DejaVuSans", font, error);
  ASSERT_TRUE(loaded) << error;
  UseEveryWay(*loaded);
}

TEST_F(FontTablesTest, ADamagedFontIsRefusedWithWhatIsWrong) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because none of the damage lambdas captures anything.
    void (*damage)(Bytes&);
    const char* problem;
  };
  const Case cases[] = {
      {"cut after 3000 bytes", [](Bytes& f) { f.resize(3000); }, "lies outside the file"},
      {"one byte short", [](Bytes& f) { f.pop_back(); }, "lies outside the file"},
      {"cut inside the table directory", [](Bytes& f) { f.resize(40); }, "directory is cut off"},
      {"a table offset past the end",
       [](Bytes& f) { Put32(f, Table(f, "glyf").entry + 8, 0xFFFFFF00u); }, "table glyf"},
      {"no metrics for any glyph", [](Bytes& f) { Put16(f, Table(f, "hhea").offset + 34, 0); },
       "hhea"},
      {"more glyphs than metrics", [](Bytes& f) { Put16(f, Table(f, "maxp").offset + 4, 0xFFFF); },
       "hmtx"},
      {"a glyph past its table",
       [](Bytes& f) {
         // This field of the head table tells how wide the loca entries are: 1 means four bytes,
         // otherwise two.
         const bool longLoca = U16(f, Table(f, "head").offset + 50) == 1;
         // The entry at index 2 in either width. It ends glyph 1 and starts glyph 2.
         const size_t second = Table(f, "loca").offset + (longLoca ? 8 : 4);
         longLoca ? Put32(f, second, 0x7FFFFFF0u) : Put16(f, second, 0xFFF0);
       },
       "outside the glyf table"},
      {"a glyph made of itself",
       [](Bytes& f) {
         const bool longLoca = U16(f, Table(f, "head").offset + 50) == 1;
         const size_t loca = Table(f, "loca").offset;
         auto start = [&](size_t g) {
           // Two-byte entries hold half the real offset, so they are doubled to give bytes.
           return longLoca ? size_t{U32(f, loca + 4 * g)} : size_t{U16(f, loca + 2 * g)} * 2;
         };
         uint16_t g = 0;
         while (start(g + 1) - start(g) < 16) ++g;  // the first glyph with an outline
         // The search asked for at least 16 bytes because the writes below reach byte 13 of the
         // glyph and must not spill into the next one.
         const size_t glyph = Table(f, "glyf").offset + start(g);
         Put16(f, glyph, 0xFFFF);  // a composite
         Put16(f, glyph + 10, 2);  // placed by offsets, the only part
         Put16(f, glyph + 12, g);  // itself
       },
       "nests its parts too deep or in a loop"},
      {"a character map past its table",
       [](Bytes& f) {
         const size_t cmap = Table(f, "cmap").offset;
         // The records are 8 bytes each and begin 4 bytes into the table, with the offset in their
         // second half. Every record is changed, so the result doesn't depend on which one the
         // loader prefers.
         for (size_t i = 0; i < U16(f, cmap + 2); ++i) Put32(f, cmap + 8 + 8 * i, 0x00FFFFFFu);
       },
       "character map lies outside"},
      {"a character map of an unknown format",
       [](Bytes& f) {
         const size_t cmap = Table(f, "cmap").offset;
         // The offset in a record counts from the start of the cmap table, and a map's first two
         // bytes are its format.
         for (size_t i = 0; i < U16(f, cmap + 2); ++i) Put16(f, cmap + U32(f, cmap + 8 + 8 * i), 2);
       },
       "format 2 is not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row damages its own copy, so the faults don't add up.
    Bytes damaged = font;
    c.damage(damaged);
    std::string error;
    EXPECT_FALSE(Font::FromBytes("Damaged", damaged, error));
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

// Bytes changed anywhere: the font is refused, or it draws without a read past its bytes.
TEST_F(FontTablesTest, AFontWithBytesChangedAnywhereIsRefusedOrDrawsSafely) {
  // A fixed seed repeats the same damage on every run with the same standard library, so a failing
  // round can be reproduced.
  std::mt19937 random(20270105);
  std::uniform_int_distribution<size_t> anywhere(0, font.size() - 1);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (int round = 0; round < 200; ++round) {
    Bytes damaged = font;
    for (int i = 0; i < 8; ++i) damaged[anywhere(random)] = static_cast<uint8_t>(anyByte(random));
    // Damage where the rasteriser's structures are, which random bytes rarely hit.
    for (std::string_view tag : {"cmap", "hhea", "loca", "GPOS"}) {
      // The offset comes from the undamaged font, because the copy's directory may already have
      // been hit. Over 200 rounds, round % 64 visits each of a table's first 64 bytes at least
      // three times.
      const size_t at = Table(font, tag).offset + static_cast<size_t>(round % 64);
      damaged[at] = static_cast<uint8_t>(anyByte(random));
    }
    std::string error;
    // There is no expectation on the outcome, since refusing and loading are both allowed; a font
    // that loads must then survive being drawn.
    if (const auto loaded = Font::FromBytes("Damaged", damaged, error)) UseEveryWay(*loaded);
  }
}

}  // namespace
