/*
 * Turns the bytes of a TrueType file into rasterised glyphs and text widths. LoadAsset reads the
 * file and hands the bytes to FromBytes, whose constructor call has the tables checked before
 * stb_truetype parses them. Text then goes through DecodeUtf8 to GetGlyph, which bakes a glyph the
 * first time a pixel size asks for it and afterwards answers from that size's cache. Measure and
 * Prepare take the same path, so these const methods do write to the atlases, and Kerning to its
 * own cache.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/render/PixelImage.h"
#include "engine/ui/FontTables.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMissingGlyph = U'?';
// Glyphs keep a pixel apart so that bilinear sampling never bleeds a neighbour in.
constexpr int kPadding = 1;
// Growth stops once either side reaches this. Atlases start square and widen first, so the last
// step goes from 2048x2048 to 4096x2048.
constexpr int kMaxAtlasSide = 4096;

int NextPowerOfTwo(int value) {
  int result = 1;
  while (result < value) result *= 2;
  return result;
}

// Length of the sequence a lead byte starts, 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only spell characters below 0x80 in two bytes. Refusing them here is why
  // the decoder tests just three- and four-byte forms for being overlong.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

// The result never has more entries than the input has bytes. A sequence cut off by the end gives
// one U+FFFD per byte: E2 82 alone reads as two.
std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<size_t>(length) > utf8.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For E2
    // 82 AC that is 2, then 0x82, then 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length && valid; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (!valid || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Steps over the lead byte alone, so a character right after a broken sequence survives: C3
      // 41 reads as U+FFFD and 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

struct Font::Face {
  // Keeps a pointer into the bytes it was initialised with, so the font's bytes_ must not change
  // or move while the face is in use.
  stbtt_fontinfo info{};
};

struct Font::SizeAtlas {
  float scale = 1.0f;
  std::shared_ptr<PixelImage> image = std::make_shared<PixelImage>();
  // GetGlyph returns references into this map and Measure holds one across calls; std::map keeps
  // them valid while glyphs are added.
  std::map<char32_t, Glyph> glyphs;
  // Shelf packing: glyphs fill a row left to right, the next row starts below the tallest.
  glm::ivec2 pen{kPadding};
  int rowHeight = 0;
};

Font::Font(Key, std::string name, std::vector<uint8_t> bytes, std::string& error)
    : name_(std::move(name)), bytes_(std::move(bytes)), face_(std::make_unique<Face>()) {
  // The rasteriser reads wherever the file's offsets point, so it only ever sees a checked file.
  if (const std::string problem = FontTables::Problem(bytes_); !problem.empty()) {
    error = problem;
    face_.reset();
    return;
  }
  const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face_->info, bytes_.data(), offset)) {
    error = "not a TrueType font";
    face_.reset();
  }
}

// Defined here because the unique_ptr members need Face and SizeAtlas to be complete types when
// they are destroyed.
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                      std::string& error) {
  std::error_code sizeError;
  const uintmax_t size = std::filesystem::file_size(file, sizeError);
  if (sizeError) {
    error = "cannot be read";
    return nullptr;
  }
  if (size > kMaxFileBytes) {
    error = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // Also catches a file that did not open or has become shorter since its size was taken. An empty
  // file gets through and is refused by the table check.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    error = "cannot be read";
    return nullptr;
  }
  return FromBytes(file.stem().string(), std::move(bytes), error);
}

std::shared_ptr<Font> Font::FromBytes(std::string name, std::vector<uint8_t> bytes,
                                      std::string& error) {
  auto font = std::make_shared<Font>(Key{}, std::move(name), std::move(bytes), error);
  if (!font->face_) return nullptr;
  return font;
}

int Font::PixelSizeFor(float size, float scale) {
  const float pixels = std::round(size * scale);
  // Written as a negation so that NaN, which fails every comparison, also gives the minimum.
  // Otherwise 14 units at scale 1.25 make 17.5 and round to 18.
  if (!(pixels >= static_cast<float>(kMinPixelSize))) return kMinPixelSize;
  return std::min(static_cast<int>(pixels), kMaxPixelSize);
}

Font::SizeAtlas& Font::AtlasFor(int pixelSize) const {
  // Sizes outside the range share the atlas of the nearest limit: 300 draws from the one for 256.
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  auto& slot = atlases_[pixelSize];
  if (!slot) {
    slot = std::make_unique<SizeAtlas>();
    slot->scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixelSize));
    // Room for about four ems across: size 16 starts at 256, size 100 at 512 and size 256 at 1024.
    const int side = std::max(256, NextPowerOfTwo(pixelSize * 4));
    slot->image->size = {side, side};
    slot->image->rgba.assign(static_cast<size_t>(side) * static_cast<size_t>(side) * 4, 0);
    // White everywhere, so that filtering at glyph edges fades alpha only.
    for (size_t i = 0; i < slot->image->rgba.size(); i += 4)
      slot->image->rgba[i] = slot->image->rgba[i + 1] = slot->image->rgba[i + 2] = 255;
    slot->image->version = 1;
  }
  return *slot;
}

Font::Metrics Font::GetMetrics(int pixelSize) const {
  const SizeAtlas& atlas = AtlasFor(pixelSize);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  // Descent is negative, so subtracting it adds to the line height: ascent 1536, descent -512 and
  // no gap at a scale of 1/128 give 12, -4 and 16 pixels.
  return {static_cast<float>(ascent) * atlas.scale, static_cast<float>(descent) * atlas.scale,
          static_cast<float>(ascent - descent + lineGap) * atlas.scale};
}

const Font::Glyph& Font::GetGlyph(int pixelSize, char32_t codepoint) const {
  SizeAtlas& atlas = AtlasFor(pixelSize);
  if (auto it = atlas.glyphs.find(codepoint); it != atlas.glyphs.end()) return it->second;
  int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  // A character map may name glyphs the font does not have; their metrics would be read from
  // past the end of the metrics table.
  if (index >= face_->info.numGlyphs) index = 0;
  // The exception for '?' ends the recursion: a font without one bakes its glyph 0 instead. The
  // fallback is stored under the character asked for, so the next lookup is direct, but it keeps
  // the codepoint and index of '?', and kerns as '?'.
  if (index == 0 && codepoint != kMissingGlyph) {
    const Glyph& missing = GetGlyph(pixelSize, kMissingGlyph);
    return atlas.glyphs.emplace(codepoint, missing).first->second;
  }
  Glyph glyph;
  glyph.codepoint = codepoint;
  glyph.index = index;
  Bake(atlas, glyph);
  return atlas.glyphs.emplace(codepoint, glyph).first->second;
}

void Font::Bake(SizeAtlas& atlas, Glyph& glyph) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph.index, &advance, &bearing);
  // Set before the early returns below, so spaces and glyphs that find no room still move the pen.
  glyph.advance = static_cast<float>(advance) * atlas.scale;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(&face_->info, glyph.index, atlas.scale, atlas.scale, &x0, &y0, &x1, &y1);
  const glm::ivec2 size{x1 - x0, y1 - y0};
  if (size.x <= 0 || size.y <= 0) return;  // a space: advance only

  PixelImage& image = *atlas.image;
  // In an atlas 256 wide, a glyph 20 wide at pen 240 would need 261 and so starts a new row. This
  // comes before the growth test, which judges the height from the row the glyph will really use.
  if (atlas.pen.x + size.x + kPadding > image.size.x) {
    atlas.pen = {kPadding, atlas.pen.y + atlas.rowHeight + kPadding};
    atlas.rowHeight = 0;
  }
  // One doubling may not be enough: a square atlas short of height first becomes wider, and only
  // the second pass makes it taller.
  while (atlas.pen.y + size.y + kPadding > image.size.y || size.x + 2 * kPadding > image.size.x) {
    if (std::max(image.size.x, image.size.y) >= kMaxAtlasSide) return;  // drawn as nothing
    // Growing keeps every baked glyph at its pixel position; only their UVs change.
    const glm::ivec2 grown = image.size.y < image.size.x
                                 ? glm::ivec2(image.size.x, image.size.y * 2)
                                 : glm::ivec2(image.size.x * 2, image.size.y);
    std::vector<uint8_t> pixels(static_cast<size_t>(grown.x) * static_cast<size_t>(grown.y) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    // Rows are copied one at a time because a wider image has a longer row, which moves the byte
    // offset of each row after the first.
    const size_t oldRow = static_cast<size_t>(image.size.x) * 4;
    for (int y = 0; y < image.size.y; ++y)
      std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(oldRow * static_cast<size_t>(y)),
                  oldRow,
                  pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(grown.x) * 4 *
                                                               static_cast<size_t>(y)));
    image.size = grown;
    image.rgba = std::move(pixels);
  }

  std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  stbtt_MakeGlyphBitmap(&face_->info, coverage.data(), size.x, size.y, size.x, atlas.scale,
                        atlas.scale, glyph.index);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const size_t at = (static_cast<size_t>(atlas.pen.y + y) * static_cast<size_t>(image.size.x) +
                         static_cast<size_t>(atlas.pen.x + x)) *
                        4;
      image.rgba[at + 3] =
          coverage[static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)];
    }
  ++image.version;

  // The box has y down from the baseline and the offset has y up. A box from -9 to 3 is 12 tall
  // and its lower edge is at -3.
  glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
  glyph.size = glm::vec2(size);
  glyph.atlasMin = atlas.pen;
  glyph.atlasSize = size;
  atlas.pen.x += size.x + kPadding;
  atlas.rowHeight = std::max(atlas.rowHeight, size.y);
}

float Font::Kerning(int pixelSize, const Glyph& left, const Glyph& right) const {
  const SizeAtlas& atlas = AtlasFor(pixelSize);
  // Order matters, since kerning A before V is a different pair from V before A. The value is kept
  // in font units, so one entry serves all pixel sizes.
  const uint64_t pair = (static_cast<uint64_t>(static_cast<uint32_t>(left.index)) << 32) |
                        static_cast<uint32_t>(right.index);
  auto [it, added] = kerning_.try_emplace(pair, 0);
  if (added) it->second = stbtt_GetGlyphKernAdvance(&face_->info, left.index, right.index);
  return static_cast<float>(it->second) * atlas.scale;
}

std::shared_ptr<const PixelImage> Font::Atlas(int pixelSize) const {
  return AtlasFor(pixelSize).image;
}

// Line breaks are skipped because they are never drawn; looking one up could bake a fallback glyph
// for nothing.
void Font::Prepare(std::string_view utf8, int pixelSize) const {
  for (char32_t cp : DecodeUtf8(utf8))
    if (cp != U'\n') GetGlyph(pixelSize, cp);
}

float Font::Measure(std::string_view utf8, int pixelSize) const {
  float widest = 0.0f;
  float pen = 0.0f;
  const Glyph* previous = nullptr;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n') {
      widest = std::max(widest, pen);
      pen = 0.0f;
      // No kerning reaches across a line break.
      previous = nullptr;
      continue;
    }
    const Glyph& glyph = GetGlyph(pixelSize, cp);
    if (previous) pen += Kerning(pixelSize, *previous, glyph);
    pen += glyph.advance;
    previous = &glyph;
  }
  // The last line has no break after it to record its width. With advances of 10 and a kerning of
  // -1, "AV\nA" gives lines of 19 and 10, so 19.
  return std::max(widest, pen);
}

}  // namespace engine
