/*
 * Feeds hand-written JSON through the scene loader and the collectable table reader and checks
 * which content is accepted and what the error says. The scene cases are rows of a table: small
 * builders write the template text, TryLoad reads it, and each refusal must return null, log one
 * new line and leave no level behind. One further test closes a loop of rules after loading, where
 * the load check cannot see it. The table cases use a real file in a temporary folder and read the
 * error from a string instead of the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Components/Unlock/UnlockFixture.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "support/TempFolder.h"

// Content that would load and then never work (a building that never opens, a tree that never
// falls, two objects on one saved record, rules that call each other without end) is refused
// at its load, with one line naming the file, the object and the field.

namespace {

class LoadRefusalTest : public UnlockFixture {
 protected:
  // A level holding these objects beside the unlockable object "a" (hash "a").
  static std::string Level(const std::string& entries) {
    // "a" comes first, so a clash with it is reported against the later object: Level/b is named
    // as the offender and Level/a as the one it repeats. The entries must not be empty, or the
    // comma before them would leave broken JSON.
    return R"({"name": "Level", "children": [)" + Entry("a", "Locked") + ", " + entries + "]}";
  }
  // A plot "p" opening "a" for a cost list, paid into a storage of that capacity.
  static std::string Plot(const std::string& cost, int capacity) {
    // The cost is pasted in as raw JSON, so it must be a complete list. "aData" is the id that
    // Entry gives the data of "a", so a plot only resolves inside Level(). UnlockArea ties the
    // price ("cost") to the storage ("bin"), which is how the two can be compared: costs of 3 and
    // 3 against a capacity of 7 give "holds 7 items but the price is 6".
    return R"({"name": "p", "components": [
        {"type": "InvestEntityData", "id": "cost", "fields": {"InvestedEntityData": {"ref": "aData"},
         "Data": {"RemainingInvestList": )" +
           cost + R"(}}},
        {"type": "UnlockArea", "fields": {"UnlockEntityData": {"ref": "cost"},
         "_countStorage": {"ref": "bin"}}},
        {"type": "StorageBase", "id": "bin", "fields": {"Capacity": )" +
           std::to_string(capacity) + "}}]}";
  }
  // The component sits alone on a root named "c", with no level around it, so these error lines
  // begin with "c: " and not with a path under Level.
  static std::string Component(const std::string& component) {
    return R"({"name": "c", "components": [)" + component + "]}";
  }
};

// One template and its expected outcome. The error is searched for inside the logged line, so a
// case may give just the part that matters, such as "got -1".
struct Case {
  const char* what;
  std::string json;
  // The end of the error line after "inline: ", or empty when the template loads.
  std::string error;
};

TEST_F(LoadRefusalTest, ContentThatCouldNeverWorkIsRefusedNamingTheObjectAndField) {
  // One rule list serves all the chain cases; whether they end or go round depends on who follows
  // whom, not on the rules.
  const std::string toA = Rules({Rule("Open", "Open")});
  const std::vector<Case> cases = {
      {"distinct hashes", Level(Entry("b", "Locked")), ""},
      {"two unlockable objects on one hash",
       Level(R"({"name": "b", "components": [{"type": "EntityData",
           "fields": {"CurrentData": {"Hash": "a"}}}]})"),
       "Level/b: CurrentData.Hash: the hash \"a\" is also that of Level/a; the two would share "
       "one saved record"},
      {"two storages on one hash, found inside children",
       Level(R"({"name": "s1", "components": [{"type": "StorageBase", "fields": {"Hash": "bin"}}]},
           {"name": "Deep", "children": [{"name": "s2", "components": [
             {"type": "StorageBase", "fields": {"Hash": "bin"}}]}]})"),
       "Level/Deep/s2: Hash: the hash \"bin\" is also that of Level/s1"},
      {"a storage may share its hash with an unlockable object: they are saved apart",
       Level(R"({"name": "s", "components": [{"type": "StorageBase", "fields": {"Hash": "a"}}]})"),
       ""},
      {"a chain that ends", Level(Entry("b", "Locked", "a", toA)), ""},
      {"two objects that follow each other",
       R"({"name": "Level", "children": [)" + Entry("a", "Locked", "b", toA) + ", " +
           Entry("b", "Locked", "a", toA) + "]}",
       "Level/a: PredicatCell: the rules follow each other round: Level/a -> Level/b -> Level/a"},
      {"an object that follows itself",
       Level(R"({"name": "x", "components": [{"type": "EntityData", "id": "xData",
           "fields": {"CurrentData": {"Hash": "x"}}}, {"type": "PlainUnlock", "id": "x",
           "fields": {"CellData": {"ref": "xData"}, "PredicatCell": {"ref": "x"}}}]})"),
       "Level/x: PredicatCell: the rules follow each other round: Level/x -> Level/x"},
      {"a price that fills its storage", Level(Plot(R"([{"Type": "WOOD", "Count": 6}])", 6)), ""},
      {"a cost of nothing",
       Level(Plot(R"([{"Type": "WOOD", "Count": 2}, {"Type": "GLASS", "Count": 0}])", 2)),
       "Level/p: Data.RemainingInvestList[1].Count: a cost must be 1 or more, got 0"},
      {"a cost below nothing", Level(Plot(R"([{"Type": "WOOD", "Count": -4}])", 0)),
       "Level/p: Data.RemainingInvestList[0].Count: a cost must be 1 or more, got -4"},
      {"a pay-in storage larger than the price",
       Level(Plot(R"([{"Type": "WOOD", "Count": 3}, {"Type": "GLASS", "Count": 3}])", 7)),
       "Level/p: _countStorage: its storage holds 7 items but the price is 6"},
      {"an upgrade that pays the player",
       Component(R"({"type": "EquipmentUpgrader", "fields": {"UpgradeType": "Pick",
           "EquipmentUpgradeList": [{"Level": 1, "Cost": {"Type": "WOOD", "Count": -3}}]}})"),
       "c: EquipmentUpgrader.EquipmentUpgradeList: the upgrade to level 1 costs -3, not 1 or "
       "more"},
      {"an upgrade for nothing",
       Component(R"({"type": "EquipmentUpgrader", "fields": {"UpgradeType": "Pick",
           "EquipmentUpgradeList": [{"Level": 1, "Cost": {"Type": "WOOD", "Count": 0}}]}})"),
       "the upgrade to level 1 costs 0, not 1 or more"},
      {"a tree that falls at the first hit",
       Component(R"({"type": "ResourceArea", "fields": {"HitToDestroy": 1}})"), ""},
      {"a tree that never falls",
       Component(R"({"type": "ResourceArea", "fields": {"HitToDestroy": 0}})"),
       "c: ResourceArea.HitToDestroy: must be 1 or more, got 0"},
      {"a grid page without end",
       Component(R"({"type": "GEMPUIEntityGrid", "fields": {"MaxElementsOnPage": 2147483647}})"),
       "c: GEMPUIEntityGrid.MaxElementsOnPage: must be 0 (one page) to 1000, got 2147483647"},
      {"a grid page of fewer than no cells",
       Component(R"({"type": "GEMPUIEntityGrid", "fields": {"MaxElementsOnPage": -1}})"), "got -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log keeps growing over the cases, so each one is judged by the lines added since this
    // count.
    const size_t before = Log().lines.size();
    engine::SceneObject* loaded = TryLoad(c.json);
    if (c.error.empty()) {
      EXPECT_NE(loaded, nullptr) << (Log().lines.size() > before ? Log().lines.back().text : "");
      // An accepted level has to go before the next case: it would still be found by the check
      // below that a refused load leaves no "Level".
      if (loaded) Scene().Destroy(*loaded);
      Step();
      continue;
    }
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(Log().lines.size(), before + 1);
    // EXPECT does not stop the test, so without this a load that logged nothing would have an
    // older case's line checked, or back() called on an empty log.
    if (Log().lines.size() == before) continue;
    const std::string& line = Log().lines.back().text;
    // rfind with position 0 matches only at the start of the line, so this is a prefix test: the
    // source name comes first, then the object and field.
    EXPECT_EQ(line.rfind(std::string(kSourceName) + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(c.error), std::string::npos) << line;
    EXPECT_EQ(Scene().Find("Level"), nullptr);
  }
}

// A loop that only code can make still ends: each object applies its rule once per change.
TEST_F(LoadRefusalTest, RulesMadeToGoRoundAtRunTimeStopWhereTheyComeBack) {
  // "a" has a rule but follows nothing when loaded, so the load sees only the chain from "b" to
  // "a", which ends.
  const std::string toOpen = Rules({Rule("Open", "Open")});
  LoadLevel({Entry("a", "Locked", "", toOpen), Entry("b", "Locked", "a", toOpen)});
  Find("a")->GetComponent<PlainUnlock>()->PredicatCell = Find("b")->GetComponent<PlainUnlock>();
  // The level has already started, so the new link is subscribed by hand, after PredicatCell has
  // been set.
  Find("a")->GetComponent<PlainUnlock>()->Subscribe();
  // "a" opens, the rule of "b" opens "b", and that announcement comes back to "a", whose own rule
  // says Open again. A repeated state still counts as an announcement, so equal states alone would
  // not end the round; the log line shows where it was cut.
  DataOf("a").ChangeState(UnlockState::Open);
  EXPECT_EQ(StateOf("b"), UnlockState::Open);
  EXPECT_TRUE(Log().Contains("lead back to it"));
}

// One table file and its expected outcome. The error leaves out the asset name "Rows", which the
// test puts before it.
struct TableCase {
  const char* what;
  const char* rows;
  std::string error;
};

TEST(CollectableTableTest, ARowWhoseHitsNeverFellItsTreeFailsTheTableNamingFileAndRow) {
  // The row number counts from 0 and is separate from the Id: the second row, with Id 7, is
  // reported as "row 1 (Id 7)". A row without HitToDestroy reads as 0 and is refused like a
  // written 0.
  const std::vector<TableCase> cases = {
      {"every row falls", R"([{"Id": 0, "HitToDestroy": 4}, {"Id": 1, "HitToDestroy": 1}])", ""},
      {"no hit count", R"([{"Id": 0, "HitToDestroy": 4}, {"Id": 7, "RestoreDelay": 2}])",
       "CollectableResourceList: row 1 (Id 7): HitToDestroy must be 1 or more, got 0"},
      {"a hit count below one", R"([{"Id": 3, "HitToDestroy": -2}])",
       "CollectableResourceList: row 0 (Id 3): HitToDestroy must be 1 or more, got -2"},
  };
  TempFolder folder("collectable-table");
  engine::AssetDatabase assets(folder.Path());
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = folder.Path() / "Rows.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before LoadAsset reads it. Each case overwrites the same file.
    std::ofstream(file) << R"({"CollectableResourceList": )" << c.rows << "}";
    std::string error;
    const auto table = CollectableResourceData::LoadAsset(assets, file, error);
    if (c.error.empty()) {
      EXPECT_NE(table, nullptr) << error;
      continue;
    }
    EXPECT_EQ(table, nullptr);
    // The store puts the file's path before it; the reader names the asset and the field.
    EXPECT_NE(error.find("Rows." + c.error), std::string::npos) << error;
  }
}

}  // namespace
