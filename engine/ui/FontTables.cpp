/*
 * Walks the raw tables of a TrueType file and returns a text naming the first count, offset or
 * length that does not fit, or an empty string. Problem builds a Check, whose Directory step
 * locates the tables before the other steps read them; Metrics then sets the glyph count and loca
 * format that the outline check depends on. Reads go through Bytes, a bounded view that borrows
 * the caller's vector and copies nothing, so the vector must outlive the check.
 */
#include "engine/ui/FontTables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// Composite glyphs that nest deeper than this are refused: a loop would never end.
constexpr int kMostCompositeDepth = 16;
// Problem compares against this text, so a file that is no font at all is not reported as a
// damaged one.
constexpr const char* kNotAFont = "not a TrueType font";

// Big-endian reads from part of the file. Reads outside it give 0; callers check Has first.
class Bytes {
 public:
  Bytes() = default;
  Bytes(const uint8_t* data, uint64_t size) : data_(data), size_(size) {}

  uint64_t Size() const { return size_; }
  bool Has(uint64_t offset, uint64_t length) const {
    // Subtracting after the first test cannot wrap, whereas offset + length could. With 10 bytes,
    // (10, 0) fits, (11, 0) does not, and (8, 3) fails because only 2 remain.
    return offset <= size_ && length <= size_ - offset;
  }
  uint8_t U8(uint64_t at) const { return Has(at, 1) ? data_[at] : 0; }
  uint16_t U16(uint64_t at) const {
    return Has(at, 2) ? static_cast<uint16_t>(data_[at] << 8 | data_[at + 1]) : 0;
  }
  // Each half is checked on its own, so a read that straddles the end keeps its high half and gets
  // 0 for the low one.
  uint32_t U32(uint64_t at) const { return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2); }
  // What follows offset; nothing when offset is past the end.
  Bytes From(uint64_t offset) const {
    return Has(offset, 0) ? Bytes(data_ + offset, size_ - offset) : Bytes();
  }
  Bytes Part(uint64_t offset, uint64_t length) const {
    // All or nothing: a part that does not fit whole becomes an empty view, not a shortened one.
    return Has(offset, length) ? Bytes(data_ + offset, length) : Bytes();
  }

 private:
  const uint8_t* data_ = nullptr;
  uint64_t size_ = 0;
};

std::string Tag(uint32_t tag) {
  std::string text;
  // Highest byte first, so 0x676C7966 becomes "glyf".
  for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(tag >> shift & 0xFF);
  return text;
}

// The name must have at least four characters; they are read without a length check.
constexpr uint32_t TagOf(std::string_view name) {
  return static_cast<uint32_t>(name[0]) << 24 | static_cast<uint32_t>(name[1]) << 16 |
         static_cast<uint32_t>(name[2]) << 8 | static_cast<uint32_t>(name[3]);
}

// Holds the state of a single pass over one file. Each step returns an empty string when it finds
// nothing wrong, and the first problem ends the run.
class Check {
 public:
  explicit Check(const std::vector<uint8_t>& bytes) : file_(bytes.data(), bytes.size()) {}

  std::string Run() {
    if (std::string problem = Directory(); !problem.empty()) return problem;
    // Order matters: Glyphs needs the glyph count and loca format from Metrics, and it indexes
    // loca relying on the length Metrics has checked.
    for (auto step : {&Check::Metrics, &Check::CharacterMap, &Check::Glyphs, &Check::Kerning})
      if (std::string problem = (this->*step)(); !problem.empty()) return problem;
    return {};
  }

 private:
  std::string Directory() {
    const uint32_t version = file_.U32(0);
    if (!file_.Has(0, 12) ||
        (version != 0x00010000 && version != TagOf("true") && version != 0x31000000))
      return kNotAFont;
    const uint16_t count = file_.U16(4);
    // A 12-byte header and 16 bytes per table: ten tables need 172 bytes.
    if (!file_.Has(12, uint64_t{16} * count)) return "the table directory is cut off";
    for (uint16_t i = 0; i < count; ++i) {
      const uint64_t entry = 12 + uint64_t{16} * i;
      const uint32_t tag = file_.U32(entry);
      const uint32_t offset = file_.U32(entry + 8);
      const uint32_t length = file_.U32(entry + 12);
      if (!file_.Has(offset, length)) return "table " + Tag(tag) + " lies outside the file";
      // The rasteriser takes the first table of each name.
      if (!Find(tag)) found_.push_back({tag, file_.Part(offset, length)});
    }
    // Table dereferences its lookup without testing it, so a name passed to Table must be in this
    // list. Optional tables go through Find.
    for (std::string_view needed : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"})
      if (!Find(TagOf(needed))) return "no " + std::string(needed) + " table";
    return {};
  }

  std::optional<Bytes> Find(uint32_t tag) const {
    for (const auto& [name, bytes] : found_)
      if (name == tag) return bytes;
    return std::nullopt;
  }
  Bytes Table(std::string_view name) const { return *Find(TagOf(name)); }

  std::string Metrics() {
    const Bytes head = Table("head");
    const Bytes hhea = Table("hhea");
    const Bytes maxp = Table("maxp");
    if (!head.Has(0, 54) || head.U16(50) > 1) return "the head table is damaged";
    // Glyphs beyond the long metrics reuse the last long one, so there must be at least one.
    if (!hhea.Has(0, 36) || hhea.U16(34) == 0) return "the hhea table is damaged";
    if (!maxp.Has(0, 6)) return "the maxp table is damaged";
    longLoca_ = head.U16(50) == 1;
    glyphs_ = maxp.U16(4);
    const uint64_t longMetrics = hhea.U16(34);
    // Glyphs past the long records store only a 2-byte bearing. With 100 glyphs and 80 long
    // records, hmtx needs 320 + 40 = 360 bytes. The comparison keeps the unsigned subtraction from
    // wrapping when there are more records than glyphs.
    const uint64_t shortMetrics = glyphs_ > longMetrics ? glyphs_ - longMetrics : 0;
    if (!Table("hmtx").Has(0, 4 * longMetrics + 2 * shortMetrics))
      return "the hmtx table is shorter than its glyphs need";
    // One entry more than there are glyphs, because a glyph ends where the next begins: 100 glyphs
    // take 404 bytes in the long format, 202 in the short.
    if (!Table("loca").Has(0, (uint64_t{glyphs_} + 1) * (longLoca_ ? 4 : 2)))
      return "the loca table is shorter than its glyphs need";
    return {};
  }

  // The map the rasteriser picks: the last Unicode one.
  std::string CharacterMap() {
    const Bytes cmap = Table("cmap");
    const uint16_t count = cmap.U16(2);
    if (!cmap.Has(0, 4 + uint64_t{8} * count)) return "the cmap table is cut off";
    std::optional<uint32_t> picked;
    for (uint16_t i = 0; i < count; ++i) {
      const uint64_t record = 4 + uint64_t{8} * i;
      const uint16_t platform = cmap.U16(record);
      const uint16_t encoding = cmap.U16(record + 2);
      // Later matches overwrite earlier ones, which is what makes the last one win.
      if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
        picked = cmap.U32(record + 4);
    }
    if (!picked) return "no Unicode character map";
    const Bytes map = cmap.From(*picked);
    if (!map.Has(0, 2)) return "the character map lies outside its table";
    const uint16_t format = map.U16(0);
    const bool fits = format == 0                    ? map.Has(0, std::max<uint64_t>(6, map.U16(2)))
                      : format == 6                  ? map.Has(0, 10 + uint64_t{2} * map.U16(8))
                      : format == 4                  ? SegmentsFit(map)
                      : format == 12 || format == 13 ? map.Has(0, 16 + uint64_t{12} * map.U32(12))
                                                     : false;
    // Tested before the result of fits is used, so an unknown format gets its own message and not
    // "cut off".
    if (format != 0 && format != 4 && format != 6 && format != 12 && format != 13)
      return "character map format " + std::to_string(format) + " is not supported";
    return fits ? std::string() : "the character map is cut off";
  }

  // Format 4's binary search trusts its search fields, so they must be the ones its segment
  // count gives; every glyph index array a segment points into must lie inside the map.
  static bool SegmentsFit(const Bytes& map) {
    // The file stores twice the segment count, and the search fields below are doubled in the same
    // way, except for the logarithm.
    const uint64_t segments = map.U16(6) / 2;
    if (segments == 0 || !map.Has(0, 16 + 8 * segments)) return false;
    uint64_t power = 1;
    uint16_t log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    // For 39 segments the power is 32, the logarithm 5 and the remainder 7, so the file must hold
    // 64, 5 and 14.
    if (map.U16(8) / 2 != power || map.U16(10) != log || map.U16(12) / 2 != segments - power)
      return false;
    for (uint64_t i = 0; i < segments; ++i) {
      const uint16_t end = map.U16(14 + 2 * i);
      const uint16_t start = map.U16(16 + 2 * segments + 2 * i);
      const uint64_t rangeAt = 16 + 6 * segments + 2 * i;
      const uint16_t range = map.U16(rangeAt);
      // The range offset counts from its own position in the file. Testing the entry of the last
      // character is enough: for 65 to 90 it lies 50 bytes after the first. An offset of 0 means
      // the segment has no index array, and a start above the end covers no character.
      if (range != 0 && start <= end && !map.Has(rangeAt + range + 2 * uint64_t(end - start), 2))
        return false;
    }
    return true;
  }

  std::string Glyphs() {
    checked_.assign(glyphs_, false);
    for (uint32_t glyph = 0; glyph < glyphs_; ++glyph)
      if (std::string problem = Glyph(glyph, 0); !problem.empty()) return problem;
    return {};
  }

  uint64_t LocaEntry(uint32_t index) const {
    const Bytes loca = Table("loca");
    // The short format stores half the offset, so 150 means byte 300.
    return longLoca_ ? loca.U32(4 * uint64_t{index}) : uint64_t{loca.U16(2 * uint64_t{index})} * 2;
  }

  std::string Glyph(uint32_t glyph, int depth) {
    // A part number past the last glyph passes as having nothing to check. Glyphs already checked
    // are skipped, so parts shared by many composites are walked once.
    if (glyph >= glyphs_ || checked_[glyph]) return {};
    const std::string name = "glyph " + std::to_string(glyph);
    // A loop never reaches the line that marks a glyph as checked, so it runs on until this limit.
    // A glyph that lists itself is entered at depths 0 to 16 and reported at 17.
    if (depth > kMostCompositeDepth) return name + " nests its parts too deep or in a loop";
    const uint64_t begin = LocaEntry(glyph);
    const uint64_t end = LocaEntry(glyph + 1);
    if (begin > end || end > Table("glyf").Size()) return name + " lies outside the glyf table";
    // Equal offsets mean a glyph without an outline, such as a space.
    if (begin < end) {
      const Bytes outline = Table("glyf").Part(begin, end - begin);
      if (!outline.Has(0, 10)) return name + " is cut off";
      const auto contours = static_cast<int16_t>(outline.U16(0));
      std::vector<uint16_t> parts;
      // A negative contour count marks a composite. PartsFit only collects the part numbers, which
      // are followed once the record list itself is known to fit.
      if (!(contours >= 0 ? SimpleFits(outline, contours) : PartsFit(outline, parts)))
        return name + " is cut off";
      for (uint16_t part : parts)
        if (std::string problem = Glyph(part, depth + 1); !problem.empty()) return problem;
    }
    // Marked only after its parts have passed; marking on entry would let a loop look finished.
    checked_[glyph] = true;
    return {};
  }

  // Contour ends, instructions, then one flag per point (with repeats) and the coordinates
  // the flags say are there.
  static bool SimpleFits(const Bytes& outline, int contours) {
    if (contours == 0) return true;
    uint64_t at = 10 + 2 * uint64_t(contours);
    if (!outline.Has(0, at + 2)) return false;
    // The last contour's end is the index of the last point. With two contours it sits at byte 12,
    // and a value of 7 there means 8 points.
    const uint32_t points = uint32_t{outline.U16(at - 2)} + 1;
    at += 2 + outline.U16(at);
    std::vector<uint8_t> flags;
    flags.reserve(points);
    while (flags.size() < points) {
      if (!outline.Has(at, 1)) return false;
      const uint8_t flag = outline.U8(at++);
      uint32_t repeat = 0;
      if (flag & 8) {
        if (!outline.Has(at, 1)) return false;
        repeat = outline.U8(at++);
      }
      // A flag with repeat 3 stands for four points. A run that goes past the point count is cut
      // there, which also bounds the vector.
      for (uint32_t r = 0; r <= repeat && flags.size() < points; ++r) flags.push_back(flag);
    }
    uint64_t coordinates = 0;
    for (uint8_t flag : flags) {
      // An x coordinate takes one byte if bit 2 is set, none if only bit 16 is, else two; y uses
      // bits 4 and 32 likewise. Flag 0x12 therefore takes 1 + 2 = 3 bytes.
      coordinates += (flag & 2) ? 1 : (flag & 16) ? 0 : 2;
      coordinates += (flag & 4) ? 1 : (flag & 32) ? 0 : 2;
    }
    return outline.Has(at, coordinates);
  }

  // Component records: flags, glyph, offsets (the only placement the rasteriser knows) and the
  // optional scale.
  static bool PartsFit(const Bytes& outline, std::vector<uint16_t>& parts) {
    uint64_t at = 10;
    for (;;) {
      if (!outline.Has(at, 4)) return false;
      const uint16_t flags = outline.U16(at);
      if (!(flags & 2)) return false;
      parts.push_back(outline.U16(at + 2));
      // Bit 1 makes the two offsets words instead of bytes, and the next line adds one, two or
      // four 2-byte scale values. Flags 0x2B give 4 + 4 + 2 = 10 bytes, with another record
      // following. Since each record advances by at least 6, the loop must end.
      at += 4 + ((flags & 1) ? 4 : 2);
      at += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
      if (!outline.Has(at, 0)) return false;
      if (!(flags & 32)) return true;
    }
  }

  // With a GPOS table only its pair adjustments are read, else the kern table's first subtable.
  std::string Kerning() {
    if (const std::optional<Bytes> gpos = Find(TagOf("GPOS")))
      return PairAdjustmentsFit(*gpos) ? std::string() : "the GPOS table is damaged";
    const std::optional<Bytes> kern = Find(TagOf("kern"));
    if (!kern) return {};
    if (!kern->Has(0, 12)) return "the kern table is damaged";
    // Other subtable kinds pass unchecked. Pairs start at byte 18 and take 6 bytes each, so 100
    // pairs need 618.
    if (kern->U16(2) >= 1 && kern->U16(8) == 1 && !kern->Has(18, uint64_t{6} * kern->U16(10)))
      return "the kern table is cut off";
    return {};
  }

  static bool PairAdjustmentsFit(const Bytes& gpos) {
    if (!gpos.Has(0, 10)) return false;
    if (gpos.U16(0) != 1 || gpos.U16(2) != 0) return true;  // never read
    // Each offset counts from the structure that holds it: the list from GPOS, a lookup from the
    // list, a subtable from its lookup. Resolving one against the wrong base would check unrelated
    // bytes.
    const Bytes lookups = gpos.From(gpos.U16(8));
    if (!lookups.Has(0, 2 + uint64_t{2} * lookups.U16(0))) return false;
    for (uint16_t i = 0; i < lookups.U16(0); ++i) {
      const Bytes lookup = lookups.From(lookups.U16(2 + 2 * uint64_t{i}));
      if (!lookup.Has(0, 6)) return false;
      if (lookup.U16(0) != 2) continue;
      if (!lookup.Has(6, uint64_t{2} * lookup.U16(4))) return false;
      for (uint16_t s = 0; s < lookup.U16(4); ++s)
        if (!PairTableFits(lookup.From(lookup.U16(6 + 2 * uint64_t{s})))) return false;
    }
    return true;
  }

  // The highest coverage index the table can give; nothing when it never covers a glyph.
  static std::optional<uint64_t> HighestCoverage(const Bytes& coverage, bool& fits) {
    // Damage is reported through fits, apart from the return value, because an empty result also
    // describes an intact table that covers no glyph.
    fits = coverage.Has(0, 4);
    const uint16_t count = coverage.U16(2);
    switch (coverage.U16(0)) {
      case 1:
        fits = fits && coverage.Has(4, uint64_t{2} * count);
        // In this format the coverage index is the position in the glyph list.
        return count > 0 ? std::optional<uint64_t>(count - 1) : std::nullopt;
      case 2: {
        fits = fits && coverage.Has(4, uint64_t{6} * count);
        std::optional<uint64_t> highest;
        for (uint64_t r = 0; fits && r < count; ++r) {
          // A range holds its first glyph, last glyph and the index of the first. Glyphs 40 to 49
          // starting at index 20 reach 29. Inverted ranges cover nothing and are passed over.
          const uint16_t start = coverage.U16(4 + 6 * r);
          const uint16_t end = coverage.U16(6 + 6 * r);
          if (start <= end)
            highest =
                std::max<uint64_t>(highest.value_or(0), coverage.U16(8 + 6 * r) + end - start);
        }
        return highest;
      }
      default:
        return std::nullopt;
    }
  }

  static bool ClassesFit(const Bytes& classes) {
    // Format 1 is a 6-byte header with one class per glyph, format 2 a 4-byte header with 6-byte
    // ranges. For others just the format word has to be there.
    switch (classes.U16(0)) {
      case 1:
        return classes.Has(0, 6 + uint64_t{2} * classes.U16(4));
      case 2:
        return classes.Has(0, 4 + uint64_t{6} * classes.U16(2));
      default:
        return classes.Has(0, 2);
    }
  }

  static bool PairTableFits(const Bytes& table) {
    if (!table.Has(0, 8)) return false;
    bool fits = true;
    const std::optional<uint64_t> highest = HighestCoverage(table.From(table.U16(2)), fits);
    if (!fits) return false;
    // These value formats mean one advance for the first glyph and nothing for the second, which
    // fixes the sizes below: 4 bytes per pair record and 2 per class cell.
    if (!highest || table.U16(4) != 4 || table.U16(6) != 0) return true;  // never read further
    if (table.U16(0) == 1) {
      // The pair set's offset is read before its index is compared with the count.
      if (!table.Has(10, 2 * (*highest + 1))) return false;
      const uint16_t sets = table.U16(8);
      for (uint64_t i = 0; i <= *highest; ++i) {
        const Bytes pairs = table.From(table.U16(10 + 2 * i));
        // Sets within the count must hold all their pairs. Those beyond it, reachable only through
        // a high coverage index, need just their count word.
        if (!pairs.Has(0, 2) || (i < sets && !pairs.Has(2, uint64_t{4} * pairs.U16(0))))
          return false;
      }
    } else if (table.U16(0) == 2) {
      if (!table.Has(0, 16) || !ClassesFit(table.From(table.U16(8))) ||
          !ClassesFit(table.From(table.U16(10))))
        return false;
      // One 2-byte advance for each combination of first and second class: 10 by 20 classes take
      // 400 bytes after the 16-byte header.
      return table.Has(16, uint64_t{2} * table.U16(12) * table.U16(14));
    }
    return true;
  }

  Bytes file_;
  // In directory order with one entry per name, so a lookup can stop at its first match.
  std::vector<std::pair<uint32_t, Bytes>> found_;
  bool longLoca_ = false;
  uint32_t glyphs_ = 0;
  std::vector<bool> checked_;
};

}  // namespace

std::string FontTables::Problem(const std::vector<uint8_t>& bytes) {
  std::string problem = Check(bytes).Run();
  if (problem.empty() || problem == kNotAFont) return problem;
  return "a damaged TrueType font: " + problem;
}

}  // namespace engine
