#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Components/Storage/StorageFixture.h"

namespace {

using W = ResourceType;
constexpr W WOOD = W::WOOD;
constexpr W METAL = W::METAL;
constexpr W GLASS = W::GLASS;

class StorageLoadTest : public StorageFixture {
 protected:
  void PutSaved(const std::string& hash, const Kinds& kinds) {
    auto record = std::make_shared<StorageDataType>();
    record->ResourceList = kinds;
    Record().StoredResourceList.FindOrAdd(hash, record);
  }
};

// A saved record the storage cannot hold as it is keeps what it can: the oldest items that fit,
// the kinds it knows, a stand-in model where the data has none; one line says what went, and
// the rest of the progress record is untouched.
TEST_F(StorageLoadTest, ABadSavedRecordKeepsWhatFitsWithOneLineAndLosesNothingElse) {
  struct Case {
    std::string name;
    Kinds saved;
    // Numbers that are no kind cannot be written to the file: its reader refuses them.
    bool throughFile;
    Kinds kept;
    std::vector<std::string> models;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"more than its capacity",
       {WOOD, METAL, WOOD, WOOD},
       true,
       {WOOD, METAL, WOOD},
       {"WOOD model", "METAL model", "WOOD model"},
       "had 4 saved items, more than the 3 it holds: kept the oldest 3"},
      {"NONE",
       {WOOD, W::NONE, METAL},
       true,
       {WOOD, METAL},
       {"WOOD model", "METAL model"},
       "dropped saved items of no item kind: NONE"},
      {"an unknown kind",
       {static_cast<W>(42), WOOD},
       false,
       {WOOD},
       {"WOOD model"},
       "dropped saved items of no item kind: 42"},
      {"a kind without a model",
       {GLASS, WOOD, GLASS},
       true,
       {GLASS, WOOD, GLASS},
       {"GLASS", "WOOD model", "GLASS"},
       "Error: the storage Tray (hash \"tray1\") has no model for the resource kind GLASS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().StoredResourceList.Clear();
    PutSaved("tray1", c.saved);
    PutSaved("other", {METAL, METAL, METAL, METAL, METAL});
    if (c.throughFile) Restart();
    const size_t before = Log().lines.size();

    StorageBase& tray = StorageOf(Tray("StorageBase", "tray1", 3));
    Step();
    EXPECT_EQ(KindsOf(tray), c.kept);
    EXPECT_EQ(ModelNames(tray), c.models);
    EXPECT_EQ(Saved("tray1"), c.kept) << "the mirror holds what was kept";
    EXPECT_EQ(Saved("other"), Kinds(5, METAL)) << "another storage's record is not touched";
    ASSERT_EQ(Log().lines.size(), before + 1);
    EXPECT_NE(Log().lines.back().text.find(c.line), std::string::npos) << Log().lines.back().text;

    Scene().Destroy(tray.GetSceneObject());
    Step();
  }
}

}  // namespace
