// The text a save writes: the progress file's layout must not change from one version of the
// writer to the next, since players' files and the readers of other versions rely on it. The
// direct writer is held to the tree writer saves used before, and both to the text itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/TreeRecordWriter.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "support/FinishedChainRecord.h"

namespace {

// No value names are declared for this type, and the expected text below holds 12 for Far: the
// number itself is written.
enum class Kind : int32_t { None = 0, Far = 12 };

// Has to stay an aggregate: the test below builds one with Part{.Count = 7, .Marks = {1, 2}},
// which a constructor of its own would forbid.
struct Part {
  int32_t Count = 3;
  std::vector<int32_t> Marks;
  void Fields(engine::FieldVisitor& v) {
    v.Field("Count", Count);
    v.Field("Marks", Marks);
  }
};

// Declares no fields, so it is written as {} both inside another record and as the whole text.
struct Empty {
  void Fields(engine::FieldVisitor&) {}
};

// One field of every kind the visitor has, with the values whose text is easiest to get wrong.
struct EveryKind {
  bool On = true;
  int32_t Low = std::numeric_limits<int32_t>::min();
  int32_t High = std::numeric_limits<int32_t>::max();
  Kind Which = Kind::Far;
  std::vector<float> Floats;
  std::vector<std::string> Texts;
  glm::vec2 Flat{0.5f, -2.0f};
  // The sign of the negative zero survives as -0.0, and 0.1f is written as 0.1, not as the longer
  // decimal value the float really holds.
  glm::vec3 Place{1.5f, 0.1f, -0.0f};
  glm::vec4 Four{1.0f, 2.0f, 3.0f, 4.0f};
  // glm::quat takes w first, so this is the identity; the written order is x, y, z, w, which puts
  // the 1.0 last.
  glm::quat Turn{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Color Tint{0.25f, 1.0f, 0.0f, 0.75f};
  Empty Nothing;
  std::vector<Part> Parts;
  std::vector<std::shared_ptr<Part>> Shared;
  std::vector<std::vector<int32_t>> Grid;
  // Left unset, which the text shows as null.
  engine::Ref<engine::SceneObject> Target;
  // The order of these calls is the order of the keys in the text, so moving or renaming one means
  // changing the expected text as well.
  void Fields(engine::FieldVisitor& v) {
    v.Field("On", On);
    v.Field("Low", Low);
    v.Field("High", High);
    v.Field("Which", Which);
    v.Field("Floats", Floats);
    v.Field("Texts", Texts);
    v.Field("Flat", Flat);
    v.Field("Place", Place);
    v.Field("Four", Four);
    v.Field("Turn", Turn);
    v.Field("Tint", Tint);
    v.Field("Nothing", Nothing);
    v.Field("Parts", Parts);
    v.Field("Shared", Shared);
    v.Field("Grid", Grid);
    v.Field("Target", Target);
  }
};

TEST(JsonRecordWriterTest, ProgressRecordsAreWrittenByteForByteAsBefore) {
  PlayerPrefsDataObject fresh;
  std::string error;
  const auto finished = PlayerPrefsDataObject::Parse(std::string(kFinishedChainRecord), error);
  ASSERT_TRUE(finished) << error;
  // Covers a record with only its defaults and one filled by Parse. The two writers are compared
  // with each other here, not with a fixed text.
  for (PlayerPrefsDataObject* record : {&fresh, finished.get()})
    EXPECT_EQ(engine::JsonRecord::Write(*record), TreeRecordWriter::Write(*record));
}

TEST(JsonRecordWriterTest, EveryKindOfFieldKeepsItsText) {
  EveryKind record;
  const float infinity = std::numeric_limits<float>::infinity();
  // Whole values keep a decimal point (1.0, 16777216.0), and large or small ones get an exponent
  // of at least two digits (1e+20, 1e-07). JSON has no infinity or NaN, so those three become null
  // and the list keeps its length of 13.
  record.Floats = {0.1f,    1.0f,          -0.0f,    0.0f,      1e20f,         1e-7f,   16777216.0f,
                   0.0001f, 3.4028235e38f, infinity, -infinity, std::nanf(""), 123.456f};
  record.Texts = {
      "",         "plain",       "tab\there",     "line\nbreak", "\"quoted\"", "back\\slash",
      "\x01\x1f", "caf\xc3\xa9", "bad \xff byte", "cut \xc3",    "a/b"};
  record.Parts = {Part{}, Part{.Count = 7, .Marks = {1, 2}}};
  record.Shared = {std::make_shared<Part>()};
  // An empty inner list is written as [] on one line; the others take one line per element.
  record.Grid = {{}, {4}, {5, 6}};

  const std::string written = engine::JsonRecord::Write(record);
  // In a raw literal \t and \n are a backslash and a letter, which is just what the writer must
  // put out. The spaces and line breaks count too: four spaces a level and no line break after the
  // last brace.
  EXPECT_EQ(written, R"({
    "On": true,
    "Low": -2147483648,
    "High": 2147483647,
    "Which": 12,
    "Floats": [
        0.1,
        1.0,
        -0.0,
        0.0,
        1e+20,
        1e-07,
        16777216.0,
        0.0001,
        3.4028235e+38,
        null,
        null,
        null,
        123.456
    ],
    "Texts": [
        "",
        "plain",
        "tab\there",
        "line\nbreak",
        "\"quoted\"",
        "back\\slash",
        "\u0001\u001f",
        "café",
        "bad � byte",
        "cut �",
        "a/b"
    ],
    "Flat": {
        "x": 0.5,
        "y": -2.0
    },
    "Place": {
        "x": 1.5,
        "y": 0.1,
        "z": -0.0
    },
    "Four": {
        "x": 1.0,
        "y": 2.0,
        "z": 3.0,
        "w": 4.0
    },
    "Turn": {
        "x": 0.0,
        "y": 0.0,
        "z": 0.0,
        "w": 1.0
    },
    "Tint": {
        "r": 0.25,
        "g": 1.0,
        "b": 0.0,
        "a": 0.75
    },
    "Nothing": {},
    "Parts": [
        {
            "Count": 3,
            "Marks": []
        },
        {
            "Count": 7,
            "Marks": [
                1,
                2
            ]
        }
    ],
    "Shared": [
        {
            "Count": 3,
            "Marks": []
        }
    ],
    "Grid": [
        [],
        [
            4
        ],
        [
            5,
            6
        ]
    ],
    "Target": null
})");
  // Ties the tree writer to the same literal, so the two cannot drift together without the test
  // failing.
  EXPECT_EQ(written, TreeRecordWriter::Write(record));
}

TEST(JsonRecordWriterTest, ARecordWithoutFieldsIsAnEmptyObject) {
  Empty record;
  EXPECT_EQ(engine::JsonRecord::Write(record), "{}");
  EXPECT_EQ(TreeRecordWriter::Write(record), "{}");
}

}  // namespace
