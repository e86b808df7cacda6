/*
 * Exercises unlockable objects from their saved record up to what the player sees. The first tests
 * cover how an object binds to the store by its hash and what happens to a missing hash or an
 * unusable state. The next ones load levels whose objects follow each other, change one object
 * with ChangeState and read how the rules moved the rest. The last two cover components that only
 * show something: an animator driven by a followed object, and the rows of a price list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Components/Unlock/UnlockFixture.h"
#include "Scripts/Components/Unlock/CellUnlockerView.h"
#include "Scripts/Components/Unlock/StateChangeObject.h"
#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/JsonRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using S = UnlockState;

class UnlockingTest : public UnlockFixture {};

TEST_F(UnlockingTest, ANewObjectListsItsSceneRecordAndTheNextStartKeepsTheSavedState) {
  Load(Entry("gate", "Unlocked"));
  const auto listed = DataManager::PlayerData()->EntityDataList.Find("gate");
  ASSERT_TRUE(listed);
  // This compares pointers, not contents: a change through the component reaches the saved record
  // because both are the same object.
  EXPECT_EQ(listed, DataOf("gate").CurrentData) << "the component works on the saved record";
  DataOf("gate").ChangeState(S::Open);

  RestartStore();
  // The scene now says Locked; the save says Open and wins, announced once at creation.
  Load(Entry("gate", "Locked"));
  EXPECT_EQ(StateOf("gate"), S::Open);
  // The second load found the record by its hash and reused it; a second entry would mean the
  // object had been listed anew.
  EXPECT_EQ(DataManager::PlayerData()->EntityDataList.size(), 1u);
}

TEST_F(UnlockingTest, AnObjectWithoutAHashSaysSoAndIsNeverSaved) {
  Load(R"({"name": "Nameless", "components": [{"type": "EntityData",
      "fields": {"CurrentData": {"Hash": "", "State": "Unlocked"}}}]})");
  EXPECT_EQ(LinesWith("Entitty hash is empty - Nameless"), 1u);
  EXPECT_TRUE(DataManager::PlayerData()->EntityDataList.empty());
  // With no hash there is no entry to share, so the change stays on the component's own record and
  // the list remains empty.
  DataOf("Nameless").ChangeState(S::Open);
  EXPECT_EQ(StateOf("Nameless"), S::Open) << "it still works for this run";
  EXPECT_TRUE(DataManager::PlayerData()->EntityDataList.empty());
}

// Such a state costs the record its state, not the file: the scene's default stands in when the
// object binds, so the object plays as in a new game.
TEST_F(UnlockingTest, ASavedStateOutsideTheThreeTakesTheSceneDefaultWithOneLineAndTheFileIsKept) {
  // -1 and 3 lie just outside the valid 0 to 2 on either side. The last value does not fit in 32
  // bits, so it also shows that the number is kept whole when it is written back and logged.
  for (const int64_t saved : {int64_t{-1}, int64_t{3}, int64_t{99999999999}}) {
    SCOPED_TRACE(saved);
    // Each round counts its log lines from zero, so the check for exactly one line at the end also
    // proves that parsing logged nothing.
    Log().lines.clear();
    std::string json = R"({"CurrentLevel": 4, "EntityDataList": [{"Hash": "bridge", "State": )";
    json.append(std::to_string(saved)).append(R"(}, {"Hash": "hut", "State": 1}]})");
    std::string error;
    const auto record = PlayerPrefsDataObject::Parse(json, error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->CurrentLevel, 4);
    EXPECT_NE(engine::JsonRecord::Write(*record).find("\"State\": " + std::to_string(saved)),
              std::string::npos)
        << "written back as it came while nothing binds it";
    // The default carries the state Unlocked and an empty hash. Bind takes the state from it but
    // returns the record already in the list, as the pointer check below shows.
    const auto bound =
        SavedState::Bind(&record->EntityDataList, "bridge",
                         std::make_shared<EntityDataType>("", S::Unlocked), "Bridge");
    EXPECT_EQ(bound, record->EntityDataList.Find("bridge"));
    EXPECT_EQ(bound->State, S::Unlocked);
    // The neighbouring record keeps its valid state 1, so the repair touches just the record being
    // bound.
    EXPECT_EQ(record->EntityDataList.Find("hut")->State, S::Unlocked);
    EXPECT_EQ(LinesWith("Saved record \"bridge\" of Bridge: state " + std::to_string(saved)), 1u);
    EXPECT_EQ(Log().lines.size(), 1u);
  }
}

TEST_F(UnlockingTest, RulesCascadeAlongAChainWithinOneAnnouncement) {
  LoadLevel({Entry("a", "Locked"), Entry("b", "Locked", "a", Rules({Rule("Open", "Unlocked")})),
             Entry("c", "Locked", "b", Rules({Rule("Unlocked", "Unlocked")}))});
  std::vector<std::string> order;
  // The name is captured by value because the loop variable changes; the list is captured by
  // reference so that all three write into one order.
  for (const char* name : {"a", "b", "c"})
    DataOf(name).OnChangeState.Add([&order, name](S) { order.emplace_back(name); });

  // The calls nest: "a" opens and the rule of "b" runs before the recorder of "a", then the rule
  // of "c" runs before the recorder of "b". The innermost change is therefore recorded first,
  // giving c, b, a.
  DataOf("a").ChangeState(S::Open);
  EXPECT_EQ(StateOf("b"), S::Unlocked);
  EXPECT_EQ(StateOf("c"), S::Unlocked);
  // All inside a's one call: the rules, added first, run before these records.
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
  // A state without a rule is ignored.
  DataOf("b").ChangeState(S::Open);
  // "c" has a rule for Unlocked but none for Open, so it stays as the cascade left it.
  EXPECT_EQ(StateOf("c"), S::Unlocked);
}

TEST_F(UnlockingTest, RulesAttachAfterEveryInitialAnnouncementAndARepeatedLockedAppliesAgain) {
  // "a" was opened in an earlier run: its initial announcement reaches no rule.
  DataManager::PlayerData()->EntityDataList.FindOrAdd("a", nullptr)->State = S::Open;
  // The saved Open wins over the Locked written for "a" here. "b" has a rule for Open that would
  // unlock it, so finding it still Locked proves that the initial announcement did not reach it.
  LoadLevel(
      {Entry("b", "Locked", "a", Rules({Rule("Open", "Unlocked"), Rule("Locked", "Unlocked")})),
       Entry("a", "Locked")});
  EXPECT_EQ(StateOf("b"), S::Locked);

  DataOf("a").ChangeState(S::Locked);
  EXPECT_EQ(StateOf("b"), S::Unlocked);
  // "b" is moved away from Unlocked first; otherwise the second Locked from "a" would leave no
  // visible trace.
  DataOf("b").ChangeState(S::Open);
  DataOf("a").ChangeState(S::Locked);
  EXPECT_EQ(StateOf("b"), S::Unlocked) << "the same state again applies its rule again";
}

TEST_F(UnlockingTest, AnObjectThatFollowsNothingNeverChangesByRule) {
  // The rules of "lonely" cover Open and Locked, both announced below, so a stray subscription to
  // "a" would change its state.
  LoadLevel(
      {Entry("a", "Locked"),
       Entry("lonely", "Locked", "", Rules({Rule("Open", "Open"), Rule("Locked", "Unlocked")}))});
  for (const S state : {S::Open, S::Locked, S::Unlocked}) DataOf("a").ChangeState(state);
  EXPECT_EQ(StateOf("lonely"), S::Locked);
}

TEST_F(UnlockingTest, ARuleTableThatRepeatsAStateOrNamesAMissingObjectFailsTheLoad) {
  // Entries count from 0, so the second rule for Open is "entry 1". The id "aData" does exist, but
  // it belongs to an EntityData, so finding the id is not enough: its type must fit the field too.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {Entry("b", "Locked", "a", Rules({Rule("Open", "Unlocked"), Rule("Open", "Open")})),
       "Level/b: PlainUnlock.PredicatStatesList: entry 1 repeats the state Open"},
      {Entry("b", "Locked", "nowhere"), "Level/b: PlainUnlock.PredicatCell"},
      // An object that is there but is no unlockable object.
      {Entry("b", "Locked", "aData"), "Level/b: PlainUnlock.PredicatCell"}};
  for (const auto& [entry, error] : cases) {
    SCOPED_TRACE(error);
    std::string json = R"({"name": "Level", "children": [)";
    json.append(Entry("a", "Locked")).append(", ").append(entry).append("]}");
    EXPECT_EQ(TryLoad(json), nullptr);
    // This one is an ASSERT because back() on an empty log is undefined.
    ASSERT_FALSE(Log().lines.empty());
    const std::string& line = Log().lines.back().text;
    EXPECT_EQ(line.rfind(std::string(kSourceName), 0), 0u) << line;
    EXPECT_NE(line.find(error), std::string::npos) << line;
  }
}

class StateChangeObjectTest : public UnlockFixture {};

TEST_F(StateChangeObjectTest, AnimatesOnlyAFollowedStateAboveItsOwnOnceLoadingIsComplete) {
  // Written by hand because Entry() has no place for the Animator that the component refers to by
  // id.
  std::string look = R"({"name": "look", "components": [
      {"type": "EntityData", "id": "lookData",
       "fields": {"CurrentData": {"Hash": "look", "State": "Unlocked"}}},
      {"type": "Animator", "id": "anim"},
      {"type": "StateChangeObject", "fields": {"CellData": {"ref": "lookData"},
       "PredicatCell": {"ref": "a"}, "_animator": {"ref": "anim"}, "PredicatStatesList": )";
  look.append(
      Rules({Rule("Open", "Open"), Rule("Unlocked", "Unlocked"), Rule("Locked", "Locked")}));
  look.append("}}]}");
  LoadLevel({Entry("a", "Locked"), look});
  engine::Animator& animator = *Find("look")->GetComponent<engine::Animator>();
  // The controller is built in code, so the "State" parameter exists only from here on and must be
  // in place before the first announcement.
  GiveStateParameter(animator);

  DataOf("a").ChangeState(S::Open);
  EXPECT_EQ(animator.GetInteger("State"), 0) << "nothing before loading is complete";

  GEMP::Emit(GEMP::Events::LoadingComplete);
  // The object's own state is Unlocked, which is 1. Unlocked is not above it and Locked is below
  // it, so both leave the animator at 0; Open is 2 and is shown. Open comes last because the
  // animator keeps its value, which would hide a wrong result in the other two. The first row also
  // shows that the Open announced before loading was complete is not made up for later.
  const std::vector<std::pair<S, int>> cases = {{S::Unlocked, 0}, {S::Locked, 0}, {S::Open, 2}};
  for (const auto& [announced, shown] : cases) {
    SCOPED_TRACE(static_cast<int>(announced));
    DataOf("a").ChangeState(announced);
    EXPECT_EQ(animator.GetInteger("State"), shown);
  }
  EXPECT_EQ(StateOf("look"), S::Unlocked) << "it never changes its own state";
  // The Open before loading was complete left no such line; only the later one did.
  EXPECT_EQ(LinesWith("2 look"), 1u);
}

TEST_F(UnlockingTest, TheUnlockerViewMakesOneRowPerRequirement) {
  engine::SceneObject& view =
      Load(R"({"name": "View", "components": [{"type": "CellUnlockerView"}]})");
  Step();
  auto& unlocker = *view.GetComponent<CellUnlockerView>();
  // The texts read as paid out of needed, so a fresh view begins at 0 for each kind. A kind that
  // is not in the list has no text, and TextOf returns null for it.
  unlocker.Init({{ResourceType::WOOD, 3}, {ResourceType::PLASTIC, 12}});
  ASSERT_NE(unlocker.TextOf(ResourceType::WOOD), nullptr);
  EXPECT_EQ(unlocker.TextOf(ResourceType::WOOD)->GetText(), "0/3");
  EXPECT_EQ(unlocker.TextOf(ResourceType::PLASTIC)->GetText(), "0/12");
  EXPECT_EQ(unlocker.TextOf(ResourceType::GLASS), nullptr);
  const auto rows = view.GetComponentsInChildren<engine::Image>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->GetSprite(), GameUtils::ResourceSprite(ResourceType::WOOD));
  // Without this, the comparison above would also pass if both sprites were missing.
  EXPECT_NE(rows[0]->GetSprite(), nullptr);
}

}  // namespace
