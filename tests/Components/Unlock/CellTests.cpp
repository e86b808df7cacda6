/*
 * Follows a change of unlock state from the entity data to the parts that react to it: a cell's
 * animator, sound, event and save file, a house's residents and cash pile, and a decoration's
 * reward. Each fixture writes a saved state into the player data where it needs one, loads the
 * object, lets a frame pass and then calls ChangeState. The recurring question is what happens on
 * a real change, on a repeated Open and on an object that is already open when it loads. The saved
 * state has to be in place before the load, since it replaces the one in the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Components/Unlock/UnlockFixture.h"
#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Components/Unlock/Cell.h"
#include "Scripts/Components/Unlock/Decoration.h"
#include "Scripts/Components/Unlock/House.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Entities/Components/SFXEntity.h"
#include "Scripts/Interfaces/Messages/AllMessages.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/audio/AudioSource.h"
#include "support/BusRecorder.h"

namespace {

using S = UnlockState;

class CellTest : public UnlockFixture {
 protected:
  // A level with one cell "plot" (saved hash "plot", scene state Locked) that has an animator,
  // a sound entity with a sound for Open, and an event per state from its trigger.
  Cell& LoadCell() {
    // The names of the children matter: the tests read from their active flags which state the
    // PlotState controller shows, "Locked", "Pad" for Unlocked or "Built" for Open.
    LoadLevel({R"({"name": "plot", "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "plot"}}},
        {"type": "Animator", "fields": {"controller": "PlotState"}},
        {"type": "AudioSource"}, {"type": "SFXEntity", "id": "sfx"},
        {"type": "Cell", "fields": {"CellData": {"ref": "state"}, "SFX": {"ref": "sfx"},
         "SFXOnChangeStateList": [{"State": "Open", "SoundEffect": "UI_Click"}]}},
        {"type": "CellInvestEventTrigger", "fields": {"_cellStateDependencyList": [
         {"PredicatState": "Open", "EventToSend": "LevelExitPathBuilt"}]}}],
      "children": [{"name": "Locked"}, {"name": "Pad", "children": [{"name": "Marker"}]},
                   {"name": "Built"}]})"});
    return *Find("plot")->GetComponent<Cell>();
  }
  // Adds up the one-shot voices of all the entity's sources. It is a total and not the number
  // since the last call, so an unchanged value means that no new sound was started.
  int Sounds() {
    int voices = 0;
    for (const auto& source : Find("plot")->GetComponent<SFXEntity>()->AudioSources())
      voices += static_cast<int>(source->OneShotVoices().size());
    return voices;
  }
  bool SaveWritten() { return std::filesystem::exists(Folder() / "pp.dat"); }
  void ForgetSave() { std::filesystem::remove(Folder() / "pp.dat"); }
  engine::Animator& AnimatorOf() { return *Find("plot")->GetComponent<engine::Animator>(); }
};

TEST_F(CellTest, ACellSavedOpenShowsItQuietlyAndARepeatedOpenLaterSoundsOnceAndSavesEachTime) {
  DataManager::PlayerData()->EntityDataList.FindOrAdd("plot", nullptr)->State = S::Open;
  // Any earlier file has to go first, otherwise its mere presence would look like a save made by
  // the load.
  ForgetSave();
  // Created before the load, so the count of 1 further down also proves that showing a saved Open
  // sends no event by itself.
  BusRecorder bus;
  LoadCell();
  Step();
  EXPECT_EQ(AnimatorOf().GetInteger("State"), 2);
  EXPECT_TRUE(Find("Built")->ActiveSelf());
  EXPECT_FALSE(Find("Pad")->ActiveSelf());
  EXPECT_EQ(Sounds(), 0);
  EXPECT_FALSE(SaveWritten());

  DataOf("plot").ChangeState(S::Open);
  EXPECT_EQ(Sounds(), 1) << "the sound listener last saw Locked";
  EXPECT_TRUE(SaveWritten());
  EXPECT_EQ(bus.Count(GEMP::Events::LevelExitPathBuilt), 1);

  // The file is removed again because only a newly written one can prove that the second Open
  // saved too.
  ForgetSave();
  DataOf("plot").ChangeState(S::Open);
  EXPECT_EQ(Sounds(), 1) << "no sound for the state it is already in";
  EXPECT_TRUE(SaveWritten()) << "every Open is saved";
  // The event follows every Open, including a repeated one, whereas the sound needs a different
  // state than the last one it saw.
  EXPECT_EQ(bus.Count(GEMP::Events::LevelExitPathBuilt), 2);
}

TEST_F(CellTest, ACellShowsEachStateThroughItsAnimatorAndAgainWhenItComesBack) {
  LoadCell();
  Step();
  EXPECT_TRUE(Find("Locked")->ActiveSelf());
  DataOf("plot").ChangeState(S::Unlocked);
  Step();
  EXPECT_TRUE(Find("Pad")->ActiveSelf());
  EXPECT_FALSE(Find("Locked")->ActiveSelf());
  EXPECT_EQ(Sounds(), 0) << "no sound is given for Unlocked";

  // Overwrites the animator's value behind the cell's back. Reading 1 after the object is switched
  // off and on can then only come from the cell applying its Unlocked state again.
  AnimatorOf().SetInteger("State", 0);
  Find("plot")->SetActive(false);
  Find("plot")->SetActive(true);
  EXPECT_EQ(AnimatorOf().GetInteger("State"), 1);
}

// The file an opening writes holds what the opening unlocked by the followers' rules: a game
// killed just then finds the follower unlocked, since rules are not applied again at the next
// start.
TEST_F(CellTest, ACellUnlockedByAnotherOpeningIsSavedUnlocked) {
  ForgetSave();
  // Both objects go into one level because the fountain's PredicatCell refers to the house's cell.
  // The house starts Unlocked; the fountain names no state and moves to Unlocked when the house
  // reaches Open.
  LoadLevel({R"({"name": "house", "components": [
        {"type": "EntityData", "id": "houseState",
         "fields": {"CurrentData": {"Hash": "house", "State": "Unlocked"}}},
        {"type": "Cell", "id": "houseCell", "fields": {"CellData": {"ref": "houseState"}}}]})",
             R"({"name": "fountain", "components": [
        {"type": "EntityData", "id": "fountainState",
         "fields": {"CurrentData": {"Hash": "fountain"}}},
        {"type": "Cell", "fields": {"CellData": {"ref": "fountainState"},
         "PredicatCell": {"ref": "houseCell"},
         "PredicatStatesList": [{"PredicatState": "Open", "NewCellState": "Unlocked"}]}}]})"});
  Step();
  DataOf("house").ChangeState(S::Open);
  ASSERT_EQ(StateOf("fountain"), S::Unlocked);

  std::string error;
  // Reads the file from disk and not the live player data. Live data would hold the fountain's new
  // state even if the file had been written before the rule ran.
  const auto saved = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->EntityDataList.Find("house")->State, S::Open);
  EXPECT_EQ(saved->EntityDataList.Find("fountain")->State, S::Unlocked);
}

TEST_F(CellTest, ASoundListedTwiceForOneStateFailsTheLoad) {
  EXPECT_EQ(TryLoad(R"({"name": "plot", "components": [{"type": "Cell", "fields": {
      "SFXOnChangeStateList": [{"State": "Open"}, {"State": "Open"}]}}]})"),
            nullptr);
  // Entries are numbered from 0, so entry 1 is the second of the two Open lines.
  EXPECT_TRUE(Log().Contains("plot: Cell.SFXOnChangeStateList: entry 1 repeats the state Open"));
}

// Sets up a house whose single pivot is the door and whose cash goes onto a pile backed by a small
// storage. The capacity of that storage decides when production stops.
class HouseTest : public UnlockFixture {
 protected:
  // Writes the given state into the saved data, loads the ticking object first and then the house,
  // and returns after one frame. The room argument becomes the Capacity of the pile's storage, so
  // a room of 3 lets three pieces of cash appear.
  House& LoadHouse(S state, int room) {
    DataManager::PlayerData()->EntityDataList.FindOrAdd("house", nullptr)->State = state;
    Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");
    std::string json = R"({"name": "House", "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "house"}}},
        {"type": "House", "fields": {"_houseEntityData": {"ref": "state"},
         "_residentsSpawnPivotList": [{"ref": "door"}], "_cashOutStackRepresenter": {"ref": "pile"},
         "_cashGenerateTime": 0.1}}],
      "children": [{"name": "Door", "id": "door", "transform": {"position": [1, 0, 0]}},
        {"name": "Pile", "components": [
          {"type": "StackRepresenter", "id": "pile", "fields": {"_verticalOffset": 0.1,
           "_stackGroundPivotList": [{"ref": "base"}], "Storage": {"ref": "cash"}}},
          {"type": "StorageBase", "id": "cash", "fields": {"Capacity": )";
    // The JSON is cut right after "Capacity": so that the number can be inserted; the second part
    // closes what the first left open.
    json.append(std::to_string(room)).append(R"(}}],
          "children": [{"name": "Base", "id": "base"}]}]})");
    Load(json);
    Step();
    return *Find("House")->GetComponent<House>();
  }
  // Sums the elements over all vertical stacks, so the result does not depend on how the pile
  // spreads them.
  size_t OnPile() {
    size_t elements = 0;
    for (const auto& stack : Find("Pile")->GetComponent<StackRepresenter>()->VerticalStacks())
      elements += stack.ElementStack.size();
    return elements;
  }
};

TEST_F(HouseTest, AHouseFillsItsPileOncePerIntervalAndStaysStoppedOnceItIsFull) {
  BusRecorder bus;
  House& house = LoadHouse(S::Locked, 3);
  Step(30);
  EXPECT_EQ(OnPile(), 0u) << "a closed house produces nothing";
  EXPECT_EQ(bus.Count(GEMP::Events::CreateMan), 0);

  // The lookup goes by the object's name "House"; the lower-case "house" is the hash of its saved
  // record.
  DataOf("House").ChangeState(S::Open);
  EXPECT_EQ(bus.Count(GEMP::Events::CreateMan), 1) << "one resident per pivot";
  // Seeing exactly 1 first shows that the pile grows piece by piece and is not filled at one
  // stroke.
  StepUntil([&] { return OnPile() == 1; }, 10);
  StepUntil([&] { return !house.Producing(); }, 60);
  EXPECT_EQ(OnPile(), 3u);

  // Takes one piece off a full pile, 3 to 2. Sixty frames are many intervals' worth of waiting at
  // 0.1 s, enough for a running house to refill the free place.
  Find("Pile")->GetComponent<StackRepresenter>()->RemoveResourceView();
  Step(60);
  EXPECT_EQ(OnPile(), 2u) << "taking from the pile does not start it again";
  EXPECT_FALSE(house.Producing());

  // A repeated Open does two different things here: it starts production again, which brings the
  // pile from 2 back to 3, but it asks for no second resident.
  DataOf("House").ChangeState(S::Open);
  EXPECT_EQ(bus.Count(GEMP::Events::CreateMan), 1) << "residents are made once";
  StepUntil([&] { return OnPile() == 3; }, 30);
}

TEST_F(HouseTest, AHouseOpenAtTheStartMakesItsResidentsAndProducesAtOnce) {
  BusRecorder bus;
  // The list must be kept from before the load, because the request is sent while the house
  // starts.
  const auto& requests = bus.Keep<CreateMan_Message>();
  LoadHouse(S::Open, 2);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Behavior, CreateMan_Message::BehaviorType::Resident);
  EXPECT_EQ(requests[0].Position, glm::vec3(1, 0, 0));
  StepUntil([&] { return OnPile() == 2; }, 30);
}

// Provides a decoration that costs 5 WOOD and 2 GLASS and pays 4 ECO_POINT when it opens. Its
// state is preset in the saved data, as for the house.
class DecorationTest : public UnlockFixture {
 protected:
  Decoration& LoadDecoration(S state) {
    DataManager::PlayerData()->EntityDataList.FindOrAdd("deco", nullptr)->State = state;
    Load(R"({"name": "Deco", "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "deco"}}},
        {"type": "InvestEntityData", "id": "cost", "fields": {"InvestedEntityData": {"ref": "state"},
         "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 5}, {"Type": "GLASS", "Count": 2}]}}},
        {"type": "Decoration", "fields": {"_investData": {"ref": "cost"},
         "_resourceToAdd": {"Type": "ECO_POINT", "Count": 4}}}]})");
    Step();
    return *Find("Deco")->GetComponent<Decoration>();
  }
  static int32_t EcoPoints() {
    return ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false);
  }
};

TEST_F(DecorationTest, OpeningDuringTheRunRewardsOnceAndOneOpenAtTheStartNever) {
  LoadDecoration(S::Locked);
  DataOf("Deco").ChangeState(S::Open);
  // A second reward would make the total 8, so the 4 below shows that the repeated Open pays
  // nothing.
  DataOf("Deco").ChangeState(S::Open);
  EXPECT_EQ(EcoPoints(), 4);

  Scene().Destroy(*Find("Deco"));
  Step();
  LoadDecoration(S::Open);
  DataOf("Deco").ChangeState(S::Open);
  // Still the 4 from the first decoration: one loaded as Open pays neither at its start nor on a
  // later Open.
  EXPECT_EQ(EcoPoints(), 4);
}

TEST_F(DecorationTest, ResidentsTakeTheCostOffAWorkingCopyByTheirCapacity) {
  Decoration& deco = LoadDecoration(S::Locked);
  // Pairs of a resident's capacity and what is handed out. From 5 WOOD a capacity of 3 takes 3,
  // the next 3 gets just the 2 left and is not topped up with GLASS, and a capacity of 5 then gets
  // the 2 GLASS.
  const std::vector<std::pair<int32_t, PlayerResourceType>> takes = {
      {3, {ResourceType::WOOD, 3}}, {3, {ResourceType::WOOD, 2}}, {5, {ResourceType::GLASS, 2}}};
  for (const auto& [capacity, expected] : takes) {
    ASSERT_TRUE(deco.HasNeadedResource());
    const PlayerResourceType given = deco.GiveNeadedResourceToCollect(capacity);
    EXPECT_EQ(given.Type, expected.Type);
    EXPECT_EQ(given.Count, expected.Count);
  }
  EXPECT_FALSE(deco.HasNeadedResource());
  // The 2 counts kinds and not units; the untouched cost of 5 WOOD and 2 GLASS would be 7 units.
  EXPECT_EQ(deco.CurrentData()->RemainingInvestCount(), 2) << "the cost itself is untouched";
}

}  // namespace
