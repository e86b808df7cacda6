/*
 * Builds levels from templates or from JSON text under one inactive holder and runs two groups of
 * checks on the resulting object tree. ContentCheck looks at hashes and unlock rules, while
 * ContentAudit compares island conditions with their triggers and prices with what can be
 * produced. A check returns an empty optional when it finds nothing, so shipped content must give
 * nullopt and a planted fault must give a problem naming its object. The small levels are put
 * together from JSON fragments by the helper functions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Components/Content/ContentCheck.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Unlock/UnlockBase.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scene.h"
#include "support/ContentAudit.h"
#include "support/GameFixture.h"

// The shipped level, built as the game builds it, and every screen pass each content check;
// each check is shown failing on a small level with one fault planted.

namespace {

class ContentCheckTest : public GameFixture {
 protected:
  ContentCheckTest() {
    // Built under an inactive holder: fields and references are set, no hook runs.
    holder_ = &Scene().CreateObject("Holder");
    // Must come before anything is built under the holder, since a child of an active holder could
    // have its hooks run.
    holder_->SetActive(false);
  }
  const BaseDataScriptableObject& Base() { return *DataManager::BaseDataSO(); }
  // Gives null when the template cannot be built, so callers assert on the result before using it.
  engine::SceneObject* Build(const engine::Template& level) {
    return Templates().Instantiate(level, "the level", holder_);
  }
  engine::SceneObject& BuildText(const std::string& json) { return Load(json, holder_); }

  engine::SceneObject* holder_ = nullptr;
};

// Collects the listed levels, plus the tutorial level if one is set, then checks each built tree.
// A missing prefab is caught by the null assertion before it is dereferenced.
TEST_F(ContentCheckTest, TheShippedLevelAndEveryScreenPassEveryCheck) {
  ASSERT_FALSE(Base().LevelInfoList.empty());
  std::vector<const engine::Template*> levels;
  for (const auto& info : Base().LevelInfoList) levels.push_back(info.Prefab.get());
  if (Base().TutorialLevel) levels.push_back(Base().TutorialLevel.get());
  for (const engine::Template* level : levels) {
    ASSERT_NE(level, nullptr);
    engine::SceneObject* root = Build(*level);
    ASSERT_NE(root, nullptr) << Log().lines.back().text;
    SCOPED_TRACE(root->Name());
    // The message dereferences the optional, which is sound because it is evaluated only when the
    // comparison fails and a problem therefore exists.
    EXPECT_EQ(ContentCheck::LoadProblem(*root), std::nullopt)
        << ContentCheck::LoadProblem(*root)->Line();
    // The chain and price audits work from the island list on the root, so a level without an
    // IslandProgression there gets the load check alone.
    if (!root->GetComponent<IslandProgression>()) continue;
    EXPECT_EQ(ContentAudit::ChainCountMismatch(*root), std::nullopt);
    EXPECT_EQ(ContentAudit::UnpayablePrice(*root, Base()), std::nullopt);
  }
  EXPECT_EQ(Base().LevelInfoList[0].Name.empty(), false);
  for (const char* screen : {"GameScreen", "TitleScreen", "PreLoadScreen"}) {
    SCOPED_TRACE(screen);
    // Screens are instantiated by name, whereas levels come from the templates that the base data
    // refers to.
    engine::SceneObject* root = Templates().Instantiate(screen, holder_);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ContentCheck::LoadProblem(*root), std::nullopt);
  }
}

// The load refuses these, so the faults are planted after it.
TEST_F(ContentCheckTest, ARepeatedHashAndARuleLoopAreFoundWherePlanted) {
  // B already waits for A through PredicatCell, and the two storages start with different hashes,
  // so one edit is enough to plant either fault.
  engine::SceneObject& level = BuildText(R"({"name": "Level", "children": [
      {"name": "A", "components": [{"type": "EntityData", "id": "aData",
        "fields": {"CurrentData": {"Hash": "a"}}}, {"type": "Cell", "id": "a",
        "fields": {"CellData": {"ref": "aData"}}}]},
      {"name": "B", "components": [{"type": "EntityData", "id": "bData",
        "fields": {"CurrentData": {"Hash": "b"}}}, {"type": "Cell", "id": "b",
        "fields": {"CellData": {"ref": "bData"}, "PredicatCell": {"ref": "a"}}},
        {"type": "StorageBase", "fields": {"Hash": "pile"}}]},
      {"name": "C", "components": [{"type": "StorageBase", "fields": {"Hash": "bin"}}]}]})");
  // Shows that the level starts without a problem, so what is found later comes from the planted
  // edit.
  EXPECT_EQ(ContentCheck::LoadProblem(level), std::nullopt);

  // C takes the hash that B's storage already has. The problem is reported on C, with B named as
  // the other holder.
  level.FindInChildren("C")->GetComponent<StorageBase>()->Hash = "pile";
  ASSERT_NE(ContentCheck::RepeatedHash(level), std::nullopt);
  EXPECT_EQ(ContentCheck::RepeatedHash(level)->Line(),
            "Level/C: Hash: the hash \"pile\" is also that of Level/B; the two would share one "
            "saved record");
  // Undoes the first fault so that the loop is the only one left in the level.
  level.FindInChildren("C")->GetComponent<StorageBase>()->Hash = "bin";

  UnlockBase& a = *level.FindInChildren("A")->GetComponent<UnlockBase>();
  // Closes the loop: A now waits for B, which waits for A.
  a.PredicatCell = level.FindInChildren("B")->GetComponent<UnlockBase>();
  ASSERT_NE(ContentCheck::RuleCycle(level), std::nullopt);
  EXPECT_EQ(ContentCheck::RuleCycle(level)->objectPath, "Level/A");
}

// A two-island chain: the first island's condition, and what each island adds.
std::string Chain(const std::string& firstWaitsFor, const std::string& onFirst,
                  const std::string& onSecond) {
  // The first argument is a JSON array of report names; the other two are comma-separated child
  // objects, and an empty string leaves that island without children. Island One has a single
  // ObjectBuilded trigger, so a list with exactly one ObjectBuilded balances it. One also gives 5
  // points on completion, which is what lets a plot on Two ask for ECO_POINT.
  return R"({"name": "Level", "components": [{"type": "IslandProgression", "fields": {
      "_completeIslandConditionList": [
        {"_levelProgressionList": )" +
         firstWaitsFor + R"(, "_currentIsland": {"ref": "one"}},
        {"_levelProgressionList": ["ComingSoon", "ObjectBuilded"], "_currentIsland": {"ref": "two"}}]}}],
    "children": [
      {"name": "One", "components": [{"type": "Island", "id": "one", "fields": {"_ecoPointsForComplete": 5}},
        {"type": "CellStateChangeProgressionTrigger", "fields": {"_cellChangeStateDependencyList": [
          {"PredicatState": "Open", "ProgressionType": "ObjectBuilded"}]}}],
       "children": [)" +
         onFirst + R"(]},
      {"name": "Two", "components": [{"type": "Island", "id": "two"},
        {"type": "ComingSoonIslandProgression"}], "children": [)" +
         onSecond + "]}]}";
}

std::string Piece(const std::string& kind) {
  return R"({"name": "Piece", "components": [{"type": "GroundResourceElement", "fields": {"_resource": ")" +
         kind + "\"}}]}";
}
// Turns one kind into another, so it counts as a source of its output only if its input can be had
// as well.
std::string Recycler(const std::string& from, const std::string& to) {
  return R"({"name": "Recycler", "components": [{"type": "TrashChanger", "fields": {"InputResource": ")" +
         from + R"(", "OutputResource": ")" + to + "\"}}]}";
}
// Asks for 5 of the kind. A single Piece and a Recycler are enough to satisfy it in the first case
// below, so the audit is about which kinds can be produced, not how many.
std::string Plot(const std::string& kind) {
  return R"({"name": "Plot", "components": [{"type": "InvestEntityData", "fields": {"Data": {
      "RemainingInvestList": [{"Type": ")" +
         kind + R"(", "Count": 5}]}}}]})";
}
// Names no kind, only the id 0; the wood cases below rely on the base data giving WOOD for it.
std::string Tree() {
  return R"({"name": "Tree", "components": [{"type": "ResourceAreaDrop", "fields": {"CollectableResourceId": 0}}]})";
}

// An empty problem string means that the audit must find nothing; otherwise the string is a part
// of the message it must give.
struct ChainCase {
  const char* what;
  std::string level;
  std::string chainProblem;
  std::string priceProblem;
};

// Each case runs both audits, so a chain fault must not show up as a price fault, nor the reverse.
// The order of islands matters: a Tree on One pays for wood on Two, but a Tree on Two does not pay
// for wood on One.
TEST_F(ContentCheckTest, AChainCountOffByOneAndAnUnpayablePriceAreFound) {
  const std::string built = R"(["ObjectBuilded"])";
  const std::vector<ChainCase> cases = {
      {"recycled trash pays the first plot, the first island's points the second",
       Chain(built,
             Piece("TRASH_PLASTIC") + "," + Recycler("TRASH_PLASTIC", "PLASTIC") + "," +
                 Plot("PLASTIC"),
             Plot("ECO_POINT")),
       "", ""},
      {"one report more than the island's triggers give",
       Chain(R"(["ObjectBuilded", "ObjectBuilded"])", "", ""),
       "Level/One: its condition lists 2 reports of ObjectBuilded, its triggers give 1", ""},
      {"a trigger the condition never counts", Chain(R"(["ComingSoon"])", "", ""),
       "Level/One: its condition lists 1 reports of ComingSoon, its triggers give 0", ""},
      {"a kind nothing makes", Chain(built, Piece("TRASH_PLASTIC") + "," + Plot("METAL"), ""), "",
       "Level/One/Plot: Data.RemainingInvestList[0]: asks for METAL, which nothing on its island "
       "or before it produces"},
      {"a recycler without its trash",
       Chain(built, Recycler("TRASH_METAL", "METAL") + "," + Plot("METAL"), ""), "",
       "Level/One/Plot: Data.RemainingInvestList[0]"},
      {"wood that grows only on the next island", Chain(built, Plot("WOOD"), Tree()), "",
       "Level/One/Plot: Data.RemainingInvestList[0]"},
      {"wood from the island before", Chain(built, Tree(), Plot("WOOD")), "", ""},
      {"points before any island is finished", Chain(built, Plot("ECO_POINT"), ""), "",
       "Level/One/Plot"},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject& level = BuildText(c.level);
    const auto chain = ContentAudit::ChainCountMismatch(level);
    const auto price = ContentAudit::UnpayablePrice(level, Base());
    // This comparison is what catches an unexpected problem: searching a message for an empty
    // string succeeds whatever the message says.
    EXPECT_EQ(chain.has_value(), !c.chainProblem.empty()) << chain.value_or("");
    if (chain) {
      EXPECT_NE(chain->find(c.chainProblem), std::string::npos) << *chain;
    }
    EXPECT_EQ(price.has_value(), !c.priceProblem.empty()) << price.value_or("");
    if (price) {
      EXPECT_NE(price->find(c.priceProblem), std::string::npos) << *price;
    }
    // Removes the level and steps a frame before the next case, so that levels do not pile up
    // under the shared holder.
    Scene().Destroy(level);
    Step();
  }
}

}  // namespace
