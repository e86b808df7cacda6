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

// A large saved pile loads in one pass and keeps no more than the storage may hold: its
// capacity, or for a storage without a practical bound what the scene made it with.
TEST_F(StorageLoadTest, ALargeSavedPileRestoresUpToItsBoundWithOneLine) {
  struct Case {
    std::string name;
    std::string type;
    std::string fields;
    int cells;
    size_t saved;
    size_t kept;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"a pile of no bound, restored to its cells", "StorageGarbage", R"("Capacity": 1)", 4, 100000,
       4, "had 100000 saved items, more than the 4 it holds: kept the oldest 4"},
      {"a large tray within its capacity", "InfiniteStorage", R"("MaxСapacity": 20000)", 1, 20000,
       20000, "the extra items share the last cell"},
      {"a ground pile above its capacity", "GroundStorage", R"("MaxСapacity": 30)", 30, 40000, 30,
       "had 40000 saved items, more than the 30 it holds: kept the oldest 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().StoredResourceList.Clear();
    Kinds saved(c.saved, WOOD);
    saved.front() = METAL;
    PutSaved("pile", saved);
    const size_t before = Log().lines.size();

    StorageBase& pile = StorageOf(Tray(c.type, "pile", c.cells, c.fields));
    Step();
    ASSERT_EQ(static_cast<size_t>(pile.ResourceCount()), c.kept);
    EXPECT_EQ(pile.CurrentResourceList.front().Type(), METAL) << "the oldest are kept";
    EXPECT_EQ(Saved("pile").size(), c.kept) << "the mirror holds what was kept";
    ASSERT_EQ(Log().lines.size(), before + 1);
    EXPECT_NE(Log().lines.back().text.find(c.line), std::string::npos) << Log().lines.back().text;
    Scene().Destroy(pile.GetSceneObject());
    Step();
  }
}

}  // namespace
