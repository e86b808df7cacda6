// JSON shaped to hurt, as a hand-edited or damaged file can be: nesting far past any real file,
// single tokens hundreds of kilobytes long. Every reader refuses it with one short error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/AssetTestFolder.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAssetFile.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/JsonValues.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/TextExcerpt.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "support/SceneFixture.h"

namespace {

using nlohmann::json;

// Error lines stay this short whatever the file holds (the rest is the file's path).
constexpr size_t kLongestLine = 300;

std::string NestedArrays(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// Depth 2 gives {"a":{"a":0}}: the innermost value is a number, so the depth counts the objects
// alone.
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  return text + "0" + std::string(depth, '}');
}

// A data asset of the test's own.
struct Tuning {
  static constexpr std::string_view kAssetKind = "tuning";
  static constexpr std::string_view kAssetFolder = "data";
  static constexpr std::string_view kAssetExtension = ".json";

  static std::shared_ptr<Tuning> LoadAsset(engine::AssetDatabase& assets,
                                           const std::filesystem::path& file, std::string& error) {
    auto tuning = std::make_shared<Tuning>();
    const bool read = engine::DataAssetFile::Read(
        assets, file, [&tuning](engine::FieldVisitor& v) { v.Field("name", tuning->name); }, error);
    return read ? tuning : nullptr;
  }

  std::string name;
};

struct Hostile {
  const char* name;
  std::string text;
  // An empty fragment is found at position 0 of any line, so such a case checks just the refusal,
  // the single line and its length.
  std::string reason;  // a fragment of the error line, empty where each reader words its own
};

std::vector<Hostile> HostileTexts() {
  const std::string longText(300'000, 'x');
  return {
      {"arrays 100,000 deep", NestedArrays(100'000),
       "malformed JSON: nested deeper than 128 levels"},
      {"objects 100,000 deep", NestedObjects(100'000), "nested deeper than 128 levels"},
      {"a 500,000-digit number", R"({"name": )" + std::string(500'000, '7') + "}",
       "number overflow parsing '" + std::string(engine::kExcerptLength, '7') + "...'"},
      {"a long string never closed", R"({"name": ")" + longText, "malformed JSON: parse error"},
      {"a long name and a long key", R"({"name": ")" + longText + R"(", ")" + longText + R"(": 1})",
       ""},
  };
}

// Puts each kind of reader behind one function from text to success, so that a single loop can run
// them all. Templates go through the fixture's TryLoad, the other kinds through a file on disk.
class HostileJsonTest : public SceneFixture {
 protected:
  using Load = std::function<bool(const std::string& text)>;
  struct Reader {
    const char* kind;
    Load load;
  };

  std::vector<Reader> Readers() {
    return {
        {"template", [this](const std::string& text) { return TryLoad(text) != nullptr; }},
        {"data asset", FromFile<Tuning>()},
        {"animator controller", FromFile<engine::AnimatorController>()},
        {"audio mixer", FromFile<engine::AudioMixer>()},
        {"material", FromFile<engine::Material>()},
        {"mesh", FromFile<engine::Mesh>()},
    };
  }

  // Loads the text as the asset file "Hostile" of its kind, through a database of its own.
  template <class T>
  Load FromFile() {
    // Each call overwrites the same file and opens a new database, so neither a cached asset nor
    // an earlier text can answer for this one. T must supply kAssetFolder and kAssetExtension,
    // from which the path is built.
    return [this](const std::string& text) {
      folder_.Write(
          std::filesystem::path(T::kAssetFolder) / ("Hostile" + std::string(T::kAssetExtension)),
          text);
      engine::AssetDatabase assets(folder_.Root());
      return assets.Load<T>("Hostile") != nullptr;
    };
  }

  AssetTestFolder folder_;
};

TEST_F(HostileJsonTest, EveryReaderRefusesItWithOneShortErrorLine) {
  for (const Reader& reader : Readers()) {
    for (const Hostile& hostile : HostileTexts()) {
      SCOPED_TRACE(std::string(reader.kind) + ", " + hostile.name);
      // Cleared for each pair of reader and text, so that the count of 1 below belongs to this
      // load alone.
      Log().lines.clear();
      EXPECT_FALSE(reader.load(hostile.text));
      ASSERT_EQ(Log().lines.size(), 1u);
      const std::string& line = Log().lines[0].text;
      // The failure messages print a cut of the line as well, since an overlong one could run to
      // hundreds of kilobytes.
      EXPECT_LE(line.size(), kLongestLine) << line.substr(0, kLongestLine);
      EXPECT_NE(line.find(hostile.reason), std::string::npos) << line.substr(0, kLongestLine);
    }
  }
}

TEST(JsonTextTest, ReadsWhatTheLibraryReadsUpToTheDepthLimit) {
  // The long integers are the largest unsigned and the smallest signed 64-bit values, and 1e308 is
  // near the top of a double's range. The two nested texts are exactly at the depth limit, which
  // is still accepted.
  const std::string texts[] = {
      R"({"name": "Root", "children": [{"name": "A", "transform": {"position": [1, 2.5, -3]}}]})",
      R"(["\u00e9t\u00e9", "🌊", null, true, 18446744073709551615, -9223372036854775808, 1e308])",
      NestedArrays(engine::JsonText::kMaxDepth),
      NestedObjects(engine::JsonText::kMaxDepth),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    json document;
    std::string error;
    ASSERT_TRUE(engine::JsonText::Parse(text, document, error)) << error;
    EXPECT_EQ(document, json::parse(text));
  }
}

TEST(JsonTextTest, RefusesDeeperTextAndQuotesBadTokensInPart) {
  // One level past the limit is refused, and arrays and objects count together: the second text
  // has two levels around kMaxDepth more. In the last one the tab follows 2 + 100,000 characters,
  // hence column 100003, and the opening quote takes one place of the excerpt, leaving
  // kExcerptLength - 1 letters.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {NestedArrays(engine::JsonText::kMaxDepth + 1),
       "malformed JSON: nested deeper than 128 levels"},
      {R"({"a": [)" + NestedObjects(engine::JsonText::kMaxDepth) + "]}",
       "malformed JSON: nested deeper than 128 levels"},
      {R"({"name": "Root",})",
       "malformed JSON: parse error at line 1, column 17: syntax error while parsing object key - "
       "unexpected '}'; expected string literal"},
      {"[\"" + std::string(100'000, 'y') + "\t\"]",
       "malformed JSON: parse error at line 1, column 100003: syntax error while parsing value - "
       "invalid string: control character U+0009 (HT) must be escaped to \\u0009 or \\t; last "
       "read: '\"" +
           std::string(engine::kExcerptLength - 1, 'y') + "...'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    // Starts as a number because a new json value is already null, and the null check below would
    // then prove nothing.
    json document = 1;
    std::string error;
    EXPECT_FALSE(engine::JsonText::Parse(c.text, document, error));
    EXPECT_TRUE(document.is_null()) << "nothing half-read is left";
    EXPECT_EQ(error, c.error);
  }
}

TEST(TextExcerptTest, KeepsShortTextAndCutsLongTextBetweenCharacters) {
  // The length counts bytes, and the dots come on top of it. With 3 allowed, "ab" and the two
  // bytes of é make 4, so the cut falls back to 2. Control characters and bytes that are not valid
  // UTF-8 become one question mark each, so the unfinished \xE2\x82 gives two.
  const struct {
    std::string text;
    size_t length;
    std::string excerpt;
  } cases[] = {
      {"Counter", 40, "Counter"},
      {std::string(40, 'a'), 40, std::string(40, 'a')},
      {std::string(41, 'a'), 40, std::string(40, 'a') + "..."},
      {"ab\xC3\xA9", 3, "ab..."},  // é does not fit whole: no half of it
      {"\xF0\x9F\x8C\x8A wave", 40, "\xF0\x9F\x8C\x8A wave"},
      {"line\nbreak\ttab\x1B[2J", 40, "line?break?tab?[2J"},
      {"bad \xC3 byte \xFF and \xE2\x82", 40, "bad ? byte ? and ??"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Excerpt(c.text, c.length), c.excerpt);
  }
  // The quotes are added around the excerpt and do not count towards its 40 bytes.
  EXPECT_EQ(engine::Quoted(std::string(50, 'q')), '"' + std::string(40, 'q') + "...\"");
}

// Values made in code, so no parser limit stands in front of Describe. (Copying a value that
// deep would itself overflow the stack, hence the moves.)
TEST(DescribeTest, ShowsTheStartOfAValueAndWalksNoFurther) {
  json deep = json::array();
  // Wraps the array from the outside, one level a turn, which needs no recursion and ends 100,001
  // levels deep.
  for (int i = 0; i < 100'000; ++i) {
    json outer = json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  json wide = json::array();
  for (int i = 0; i < 100'000; ++i) wide.push_back(i);
  const std::string longText(1 << 20, 'x');

  // Descriptions are cut at 40 characters of the JSON text, punctuation included: a quote leaves
  // room for 39 letters, a brace with a quote for 38. Object keys come out sorted, as json keeps
  // them in an ordered map, so "a" precedes "b".
  const struct {
    json value;
    std::string description;
  } cases[] = {
      {json::parse(R"([0, 0])"), "[0,0]"},
      {json::parse(R"({"b": [1.5, "x"], "a": null})"), R"({"a":null,"b":[1.5,"x"]})"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {std::move(deep), std::string(40, '[') + "..."},
      {std::move(wide), "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1..."},
      {longText, '"' + std::string(39, 'x') + "..."},
      {json{{longText, 1}}, "{\"" + std::string(38, 'x') + "..."},
  };
  // Taken by reference, as a copy would recurse through the deep value.
  for (const auto& c : cases) EXPECT_EQ(engine::json_values::Describe(c.value), c.description);
}

}  // namespace
