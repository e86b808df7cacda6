/*
 * Covers paying for an object, from the list of owed costs to the opening and the price panel. The
 * first tests call the investment component directly and check its stages, its clamping and its
 * saved progress. The area tests add physics: a hero steps into a trigger, a delay runs, and items
 * then move one frame at a time from the hero into a storage that opens the object when full. The
 * panel tests load rows that show the storage or the ledger against the cost. Costs are compared
 * as ordered lists of kind and count, in which a paid-off kind no longer appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Components/Unlock/UnlockFixture.h"
#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData1.h"
#include "Scripts/Components/Unlock/ResourceExchangeElement.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "Scripts/Components/Unlock/UnlockProgressViewResource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

using R = ResourceType;
using Costs = std::vector<std::pair<R, int32_t>>;
// One physics step per frame.
constexpr float kStep = 0.02f;

// Copies kinds and counts out of the shared entries, so results compare by value and in list
// order.
Costs CostsOf(const InvestRecord& invest) {
  Costs costs;
  for (const auto& entry : invest.RemainingInvestList())
    costs.emplace_back(entry->Type, entry->Count);
  return costs;
}

// {"Type": "WOOD", "Count": 3}, ... for these costs.
std::string CostJson(const Costs& costs) {
  std::string json = "[";
  for (const auto& [type, count] : costs) {
    // The text is longer than the opening bracket once an entry is in, and from then on a comma
    // goes first. No costs at all give "[]".
    json.append(json.size() > 1 ? ", " : "").append(R"({"Type": ")");
    json.append(ItemResource::KindName(type)).append(R"(", "Count": )");
    json.append(std::to_string(count)).append("}");
  }
  return json.append("]");
}

class InvestingTest : public UnlockFixture {
 protected:
  // An object "plot" with its state and an investment component of that type paying it.
  template <class Invest>
  Invest& LoadInvest(const std::string& type, const Costs& costs,
                     const std::string& stages = "[]") {
    // The scene is put together from pieces because type, costs and stages vary. The object is
    // called "plot" and so is its hash, which means that a later load picks up the progress an
    // earlier one saved.
    std::string json = R"({"name": "plot", "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "plot"}}},
        {"type": ")";
    json.append(type).append(R"(", "fields": {"InvestedEntityData": {"ref": "state"},
        "Data": {"RemainingInvestList": )");
    json.append(CostJson(costs)).append(R"(}, "InvestAnimationList": )").append(stages);
    json.append("}}]}");
    Invest& invest = *Load(json).GetComponent<Invest>();
    Step();
    return invest;
  }
};

// The expected lists follow one walk through the stages: an entry is announced if its threshold is
// above what remains and below any threshold announced before it. With 4 left, the order 10, 6, 3
// announces stages 1 and 2, while the order 3, 6, 10 announces only stage 2, since 10 is not lower
// than 6. With exactly 10 left nothing is announced, as 10 is not above 10.
TEST_F(InvestingTest, StagesAnnounceTheLowestThresholdAboveWhatRemainsInListOrder) {
  struct Case {
    std::string stages;
    int32_t remaining;
    std::vector<int32_t> announced;
  };
  // The GLASS entry is a decoy: its threshold of 50 is above every tested remainder, so stage 9
  // would show up if kinds were mixed.
  const std::string highToLow =
      R"([{"Type": "WOOD", "Count": 10, "AnimationState": 1},
          {"Type": "WOOD", "Count": 6, "AnimationState": 2},
          {"Type": "WOOD", "Count": 3, "AnimationState": 3},
          {"Type": "GLASS", "Count": 50, "AnimationState": 9}])";
  const std::string lowToHigh =
      R"([{"Type": "WOOD", "Count": 3, "AnimationState": 3},
          {"Type": "WOOD", "Count": 6, "AnimationState": 2},
          {"Type": "WOOD", "Count": 10, "AnimationState": 1}])";
  const std::vector<Case> cases = {{highToLow, 7, {1}},       {highToLow, 4, {1, 2}},
                                   {highToLow, 1, {1, 2, 3}}, {highToLow, 10, {}},
                                   {lowToHigh, 4, {2}},       {lowToHigh, 1, {3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    auto& invest = LoadInvest<InvestEntityData>("InvestEntityData", {{R::WOOD, 20}}, c.stages);
    std::vector<int32_t> announced;
    // Added after the load and its first frame, so a stage announced at the start does not get
    // into the list.
    invest.AnimationStateChange.Add([&](int32_t stage) { announced.push_back(stage); });
    // The second argument is the amount still owed, not the amount paid. That keeps the cases
    // independent of what the previous one left in the progress record.
    invest.UpdateInvestResource(R::WOOD, c.remaining);
    EXPECT_EQ(announced, c.announced);
    Scene().Destroy(invest.GetSceneObject());
    Step();
  }
}

TEST_F(InvestingTest, AStartAnnouncesTheStageOfWhatIsOwedAndAPaidOffKindAnnouncesNothing) {
  const std::string stages =
      R"([{"Type": "WOOD", "Count": 10, "AnimationState": 1},
          {"Type": "WOOD", "Count": 6, "AnimationState": 2}])";
  auto& invest = LoadInvest<InvestEntityData>("InvestEntityData", {{R::WOOD, 3}}, stages);
  std::vector<int32_t> announced;
  invest.AnimationStateChange.Add([&](int32_t stage) { announced.push_back(stage); });
  // Paying 5 on a debt of 3 removes the entry and leaves no negative count. Nothing owed would be
  // below both thresholds, yet no stage is announced for a kind that is gone.
  invest.SubtractResource(R::WOOD, 5);
  EXPECT_TRUE(invest.LeftInvestCountIsEmpty()) << "3 less 5 leaves the list";
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(invest.HasResource(R::WOOD));
}

// Both investment components keep what is still owed in the progress record, so a restart
// resumes the payment; a file without the record starts from the full cost.
TEST_F(InvestingTest, ARestartResumesThePaymentOfEitherKindOfInvestment) {
  // The pointer only carries the type into the generic lambda. It is null and never dereferenced;
  // decltype reads the component type from it.
  const auto resumed = [&](auto* kind, const std::string& type) {
    using Invest = std::remove_pointer_t<decltype(kind)>;
    SCOPED_TRACE(type);
    // Both runs use the hash "plot", so without clearing, the second type would start from what
    // the first had already paid.
    DataManager::PlayerData()->UnlockEntityDataList.Clear();
    auto& invest = LoadInvest<Invest>(type, {{R::WOOD, 3}, {R::GLASS, 2}});
    EXPECT_EQ(CostsOf(invest), (Costs{{R::WOOD, 3}, {R::GLASS, 2}})) << "a new game owes it all";
    invest.SubtractResource(R::WOOD, 2);
    invest.SubtractResource(R::GLASS, 2);
    Scene().Destroy(invest.GetSceneObject());
    Step();
    RestartStore();
    // The scene asks for the full cost again, so the shorter list can only come from the record:
    // WOOD 3 - 2 leaves 1, and GLASS 2 - 2 drops out.
    EXPECT_EQ(CostsOf(LoadInvest<Invest>(type, {{R::WOOD, 3}, {R::GLASS, 2}})),
              (Costs{{R::WOOD, 1}}));
    Scene().Destroy(*Find("plot"));
    Step();
  };
  resumed(static_cast<InvestEntityData*>(nullptr), "InvestEntityData");
  resumed(static_cast<InvestEntityData1*>(nullptr), "InvestEntityData1");
}

TEST_F(InvestingTest, ASavedRemainderAboveThePriceIsClampedWithOneLine) {
  auto saved = std::make_shared<InvestResourceEntityDataBase>();
  // One saved count above the price, one below it and one kind without a price. The result takes
  // the smaller number each time, 5 for WOOD and 1 for GLASS, and leaves METAL out.
  for (const auto& [type, count] : Costs{{R::WOOD, 9}, {R::GLASS, 1}, {R::METAL, 4}})
    saved->RemainingInvestList.push_back(std::make_shared<PlayerResourceType>(type, count));
  DataManager::PlayerData()->UnlockEntityDataList.FindOrAdd("plot", saved);

  auto& invest = LoadInvest<InvestEntityData1>("InvestEntityData1", {{R::WOOD, 5}, {R::GLASS, 2}});
  EXPECT_EQ(CostsOf(invest), (Costs{{R::WOOD, 5}, {R::GLASS, 1}}))
      << "the price no longer lists METAL";
  EXPECT_EQ(LinesWith("Saved record \"plot\" of plot: owed more than its price"), 1u);
  // Compares pointers and not contents: a replaced record would leave later payments in an object
  // that the save list does not hold.
  EXPECT_EQ(DataManager::PlayerData()->UnlockEntityDataList.Find("plot"), saved)
      << "the saved record itself is worked on";
}

// A pay-in area for a cost, its receiving storage of `room` items (saved as "bin", holding
// `inBin` items of WOOD already) and a player carrying `carried`, standing away until Enter().
class UnlockAreaTest : public UnlockFixture {
 protected:
  UnlockAreaTest() {
    // Makes the wall clock report game time, so that a time limit depends on the frames stepped
    // and not on the speed of the machine.
    engine::Time::SetWallClock([] { return engine::Time::GameTime(); });
  }
  // The clock is set for the whole process, so it has to be cleared or later tests would run with
  // it too.
  ~UnlockAreaTest() override { engine::Time::SetWallClock(nullptr); }

  // Builds the scene in an order that matters: the bin's saved items before the bin, the hero's
  // capacity before the hero, and the counting listener after both. It ends with one frame, the
  // hero still outside.
  void Build(const Costs& costs, int room, const std::vector<R>& carried, int inBin = 0) {
    // With inBin at 0 no record is written, so the bin starts empty.
    if (inBin > 0) {
      auto bin = DataManager::PlayerData()->StoredResourceList.FindOrAdd("bin", nullptr);
      bin->ResourceList.assign(static_cast<size_t>(inBin), R::WOOD);
    }
    Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");
    std::string json = R"({"name": "Plot", "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "plot"}}},
        {"type": "InvestEntityData", "id": "cost", "fields": {"InvestedEntityData": {"ref": "state"},
         "Data": {"RemainingInvestList": )";
    // The trigger is 2 wide around the origin and so reaches from -1 to 1. Enter() puts the hero
    // at x = 0.5, inside it, and Leave() at x = 10, well outside.
    json.append(CostJson(costs)).append(R"(}}},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "UnlockArea", "fields": {"UnlockEntityData": {"ref": "cost"},
         "_countStorage": {"ref": "bin"}}}],
      "children": [{"name": "Bin", "components": [
        {"type": "StorageBase", "id": "bin", "fields": {"Hash": "bin", "Capacity": )");
    json.append(std::to_string(room)).append(R"(, "_storageRepresenter": {"ref": "binView"}}},
        {"type": "StorageInvisible", "id": "binView", "fields": {"CellList": [{"ref": "cell"}]}}],
        "children": [{"name": "Cell", "id": "cell"}]}]})");
    Load(json);
    // Room for 10 keeps the hero's capacity out of the way; the largest load used here is 6 items.
    Record().PlayerInventorySize = 10;
    Load(R"({"name": "Hero", "transform": {"position": [10, 0, 0]}, "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "PlayerMediator"},
        {"type": "PlayerInventory", "fields": {"_storageRepresenter": {"ref": "heroView"}}},
        {"type": "StorageInvisible", "id": "heroView", "fields": {"CellList": [{"ref": "back"}]}}],
        "children": [{"name": "Back", "id": "back"}]})");
    for (const R kind : carried) Hero().AddResource({std::make_shared<ItemResource>(kind)});
    // Counts announcements of Open and does not look at the state, since a second opening would
    // leave the state unchanged.
    DataOf("Plot").OnChangeState.Add([this](UnlockState s) {
      if (s == UnlockState::Open) ++opened;
    });
    Step(1, kStep);
  }
  static PlayerPrefsDataObject& Record() { return *DataManager::PlayerData(); }
  StorageBase& Hero() { return *Find("Hero")->GetComponent<StorageBase>(); }
  StorageBase& Bin() { return *Find("Bin")->GetComponent<StorageBase>(); }
  InvestEntityData& Cost() { return *Find("Plot")->GetComponent<InvestEntityData>(); }
  UnlockArea& Area() { return *Find("Plot")->GetComponent<UnlockArea>(); }
  void Enter() { Find("Hero")->GetTransform().SetPosition(glm::vec3(0.5f, 0, 0)); }
  void Leave() { Find("Hero")->GetTransform().SetPosition(glm::vec3(10, 0, 0)); }
  // (WOOD, GLASS) the hero carries.
  std::pair<int32_t, int32_t> Carried() {
    // Other kinds the hero might carry are not reported.
    return {Hero().GetResourceCount(R::WOOD), Hero().GetResourceCount(R::GLASS)};
  }

  // Number of times the plot has announced Open since Build().
  int opened = 0;
};

TEST_F(UnlockAreaTest, EachStepTakesOneItemOfEveryNeededKindAndAPaidOffEntryLetsTheNextWait) {
  Build({{R::WOOD, 3}, {R::GLASS, 2}}, 5, {R::WOOD, R::WOOD, R::WOOD, R::WOOD, R::WOOD, R::GLASS});
  Enter();
  // CanChange() turns true when the delay is over, and at that moment the hero must still have
  // everything. The payments start with the next frame.
  StepUntil([&] { return Area().CanChange(); }, 20);
  EXPECT_EQ(Carried(), std::make_pair(5, 1)) << "nothing before the delay";

  // One row per frame, with what the hero still has and what is still owed. The single GLASS goes
  // in the first frame, WOOD follows until its 3 are paid, and the fourth frame moves nothing:
  // GLASS is owed but not carried, and the 2 WOOD left are not needed.
  const std::vector<std::pair<std::pair<int32_t, int32_t>, Costs>> steps = {
      {{4, 0}, {{R::WOOD, 2}, {R::GLASS, 1}}},
      {{3, 0}, {{R::WOOD, 1}, {R::GLASS, 1}}},
      {{2, 0}, {{R::GLASS, 1}}},
      {{2, 0}, {{R::GLASS, 1}}}};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    Step(1, kStep);
    EXPECT_EQ(Carried(), steps[i].first);
    EXPECT_EQ(CostsOf(Cost()), steps[i].second);
  }
  // Three WOOD and one GLASS make 4 of 5 places, so the plot stays closed.
  EXPECT_EQ(Bin().ResourceCount(), 4);
  EXPECT_EQ(opened, 0);
}

TEST_F(UnlockAreaTest, LeavingBeforeTheDelayMovesNothingAndEnteringAgainStartsTheDelayOver) {
  Build({{R::WOOD, 3}}, 3, {R::WOOD, R::WOOD, R::WOOD});
  Enter();
  Step(3, kStep);  // 0.06 s of the 0.1 s delay
  Leave();
  // Ten frames are 0.2 s, twice the delay, so a timer that kept running after the hero left would
  // have expired by now.
  Step(10, kStep);
  EXPECT_EQ(Carried().first, 3);
  EXPECT_FALSE(Area().CanChange());

  Enter();
  const double entered = engine::Time::GameTime();
  StepUntil([&] { return Carried().first < 3; }, 30);
  // Had the first 0.06 s been counted, an item would move after about 0.04 s. The small tolerance
  // absorbs rounding in the summed frame times.
  EXPECT_GE(engine::Time::GameTime() - entered, 0.1 - 1e-6);
}

// Opening depends on the bin being full and not on the cost being paid. The bin starts with 3 of
// 5, so two of the hero's five items fill it, although by then only 2 of the 5 WOOD owed have been
// paid.
TEST_F(UnlockAreaTest, AFullStorageOpensTheObjectOnceAndTakesNoMoreOfThePlayersItems) {
  // Three items reached the bin in an earlier run; the cost starts over in full.
  Build({{R::WOOD, 5}}, 5, {R::WOOD, R::WOOD, R::WOOD, R::WOOD, R::WOOD}, 3);
  ASSERT_EQ(Bin().ResourceCount(), 3);
  Enter();
  StepUntil([&] { return opened > 0; }, 40);
  // The hero stays inside the trigger for ten more frames, which gives a second opening or a
  // further take the time to show.
  Step(10, kStep);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(StateOf("Plot"), UnlockState::Open);
  EXPECT_EQ(Bin().ResourceCount(), 5);
  EXPECT_EQ(Carried().first, 3) << "the player keeps what the object no longer needs";
}

// The plot is scaled by 2 and the panel is its child, so a world scale of 1 means that the panel
// cancels its parent's scale. The two costs cover both number formats: 3 is shown as it is, 1200
// as 1.2K.
TEST_F(InvestingTest, ThePricePanelShowsWhatTheStorageHoldsAgainstTheCostAtItsOwnSize) {
  engine::SceneObject& plot = Load(R"({"name": "plot", "id": "plot", "transform": {"scale": 2},
      "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "plot"}}},
        {"type": "InvestEntityData", "id": "cost", "fields": {"InvestedEntityData": {"ref": "state"},
         "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 3}, {"Type": "GLASS", "Count": 1200}]}}},
        {"type": "StorageBase", "id": "bin", "fields": {"Capacity": 1203,
         "_storageRepresenter": {"ref": "binView"}}},
        {"type": "StorageInvisible", "id": "binView", "fields": {"CellList": [{"ref": "cell"}]}}],
      "children": [{"name": "Cell", "id": "cell"},
        {"name": "Panel", "id": "panel", "components": [{"type": "UnlockProgressViewResource",
         "fields": {"_parent": {"ref": "plot"}, "InvestEntityData": {"ref": "cost"},
          "Storage": {"ref": "bin"}, "ResourceExchangeElementParent": {"ref": "panel"},
          "ExchangeElement": "ResourceExchangeElement"}}]}]})");
  Step();
  auto& view = *Find("Panel")->GetComponent<UnlockProgressViewResource>();
  // Asserted and not just expected, because the helper below dereferences the row.
  ASSERT_NE(view.Row(R::WOOD), nullptr);
  ASSERT_NE(view.Row(R::GLASS), nullptr);
  const auto texts = [&](R type) {
    std::vector<std::string> shown;
    for (const engine::Text* text :
         view.Row(type)->GetSceneObject().GetComponentsInChildren<engine::Text>())
      shown.push_back(text->GetText());
    return shown;
  };
  EXPECT_EQ(texts(R::WOOD), (std::vector<std::string>{"0", "/3"}));
  EXPECT_EQ(texts(R::GLASS), (std::vector<std::string>{"0", "/1.2K"}));

  plot.GetComponent<StorageBase>()->AddResource({std::make_shared<ItemResource>(R::WOOD)});
  Step();
  // Only the first number moves. Putting an item straight into the storage changes what is held,
  // while the cost after the slash stays at 3.
  EXPECT_EQ(texts(R::WOOD), (std::vector<std::string>{"1", "/3"}));
  EXPECT_FLOAT_EQ(Find("Panel")->GetTransform().LossyScale().x, 1.0f);

  view.SetActive(false);
  // The rows are objects of their own, so hiding the view has to reach them as well; the row still
  // exists and is only inactive.
  EXPECT_FALSE(view.Row(R::WOOD)->GetSceneObject().ActiveSelf());
}

// A building paid from the ledger has no storage to show what is paid: its rows show what the
// ledger holds against what is still owed.
TEST_F(InvestingTest, APricePanelWithoutAStorageShowsTheLedgerAgainstWhatIsStillOwed) {
  // The panel has no Storage entry, which makes its rows read from the ledger instead.
  Load(R"({"name": "site", "id": "site", "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "site"}}},
        {"type": "InvestEntityData", "id": "cost", "fields": {"InvestedEntityData": {"ref": "state"},
         "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 10}]}}}],
      "children": [{"name": "Panel", "id": "panel", "components": [{"type": "UnlockProgressViewResource",
         "fields": {"_parent": {"ref": "site"}, "InvestEntityData": {"ref": "cost"},
          "ResourceExchangeElementParent": {"ref": "panel"},
          "ExchangeElement": "ResourceExchangeElement"}}]}]})");
  ResourceManager::AddResourceByType(R::WOOD, 4, false);
  Step();
  auto& view = *Find("Panel")->GetComponent<UnlockProgressViewResource>();
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const engine::Text* text :
         view.Row(R::WOOD)->GetSceneObject().GetComponentsInChildren<engine::Text>())
      shown.push_back(text->GetText());
    return shown;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"4", "/10"}));

  // A payment has two sides here, and the test performs both: the ledger falls from 4 to 0 and the
  // debt from 10 to 6. Unlike the panel with a storage, the number after the slash shrinks as the
  // cost is paid.
  ResourceManager::SpendResourceByType(R::WOOD, 4, true, false);
  Find("site")->GetComponent<InvestEntityData>()->SubtractResource(R::WOOD, 4);
  Step();
  EXPECT_EQ(texts(), (std::vector<std::string>{"0", "/6"}));
}

}  // namespace
