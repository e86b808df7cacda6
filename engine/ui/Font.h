#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AssetDatabase;
struct PixelImage;

// A TrueType font (assets in fonts/, DejaVu Sans by default) and its glyph atlases: one
// PixelImage per pixel size (white, coverage in alpha), baked on demand with the characters
// asked for. A new glyph is packed into the atlas, which grows when full; either way its
// version goes up so the renderer uploads it again. The font is a shared asset, so the atlases
// are a cache behind a const face: asking for a glyph never changes what the font is.
class Font {
 public:
  static constexpr std::string_view kAssetKind = "font";
  static constexpr std::string_view kAssetFolder = "fonts";
  static constexpr std::string_view kAssetExtension = ".ttf";
  // What text uses when it names no font.
  static constexpr std::string_view kDefaultName = "DejaVuSans";
  // Font files larger than this are refused rather than read whole.
  static constexpr uintmax_t kMaxFileBytes = 64u << 20;
  // Pixel sizes are clamped to this range: a glyph must fit an atlas.
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 256;

  // In pixels at one pixel size, y up from the baseline.
  struct Metrics {
    float ascent = 0.0f;
    float descent = 0.0f;  // negative: below the baseline
    float lineHeight = 0.0f;
  };

  // A baked glyph. `offset` is the bitmap's lower-left corner relative to the pen on the
  // baseline; `atlasMin`/`atlasSize` are in atlas pixels, rows from the top.
  struct Glyph {
    char32_t codepoint = 0;
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    float advance = 0.0f;
    glm::ivec2 atlasMin{0};
    glm::ivec2 atlasSize{0};
    int index = 0;
  };

  // Only FromBytes makes fonts, so a Font always has a face.
  class Key {
    friend class Font;
    Key() = default;
  };

  Font(Key, std::string name, std::vector<uint8_t> bytes, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  static std::shared_ptr<Font> LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                         std::string& error);
  // Null with `error` set when the bytes are not a font.
  static std::shared_ptr<Font> FromBytes(std::string name, std::vector<uint8_t> bytes,
                                         std::string& error);

  const std::string& Name() const { return name_; }
  // The pixel size a size in canvas units draws at, under a canvas scale.
  static int PixelSizeFor(float size, float scale);

  Metrics GetMetrics(int pixelSize) const;
  // The glyph for a character, baked if new; characters the font lacks come out as '?'.
  const Glyph& GetGlyph(int pixelSize, char32_t codepoint) const;
  // Extra advance between two glyphs (usually negative), in pixels.
  float Kerning(int pixelSize, const Glyph& left, const Glyph& right) const;
  // The atlas holding every glyph baked at this pixel size so far.
  std::shared_ptr<const PixelImage> Atlas(int pixelSize) const;
  // Bakes every character of the text; done before any of them is drawn, so that growing the
  // atlas cannot leave earlier quads of the frame pointing at moved pixels.
  void Prepare(std::string_view utf8, int pixelSize) const;

  // Width in pixels of the widest line ('\n' breaks lines; no wrapping).
  float Measure(std::string_view utf8, int pixelSize) const;

 private:
  struct Face;
  struct SizeAtlas;

  SizeAtlas& AtlasFor(int pixelSize) const;
  void Bake(SizeAtlas& atlas, Glyph& glyph) const;

  std::string name_;
  std::vector<uint8_t> bytes_;
  std::unique_ptr<Face> face_;
  mutable std::map<int, std::unique_ptr<SizeAtlas>> atlases_;
  // Pair kerning in font units by (left << 32 | right) glyph index: the font's lookup walks
  // its tables on every call, and layout asks for each pair more than once.
  mutable std::unordered_map<uint64_t, int> kerning_;
};

// UTF-8 to code points; a byte that does not start a valid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
