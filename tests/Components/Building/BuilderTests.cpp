/*
 * Drives a builder through its payment: the player walks into the trigger, the press event charges
 * the ledger and launches flights, and the building opens when the last of them lands. The charge
 * and the remaining cost change at launch, while the unlock state changes only at landing, and
 * most checks sit between these two moments. The site, the ledger and the saved remainder all live
 * in shared managers, so tests that load a site repeatedly must clear or save that data
 * themselves. Panel requests are captured from the event bus and drained by Panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Resource/FlyingControllerFixture.h"
#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/ResourceExchangeElement.h"
#include "Scripts/Components/Unlock/UnlockProgressViewResource.h"
#include "Scripts/Components/Unlock/UnlockingByResource.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "support/BusRecorder.h"

namespace {

using InvestType = ActivateBuildingInvestPanel_Message::InvestType;
using Strings = std::vector<std::string>;

// A building site owing 10 WOOD and 3 METAL, with its builder's trigger around the origin and
// its price rows, and a player who stands away from it until it walks in.
class BuilderTest : public FlyingControllerFixture {
 protected:
  BuilderTest() {
    // Flights per payment: 1 up to 2, 3 above 2, 5 above 8.
    auto& emission = DataManager::BaseDataSO()->ExchangeEmissionResourceList;
    // Replaces the shared table so that the flight counts are known: 10 WOOD fly as 5 models, 4 as
    // 3, and 2 METAL as 1.
    emission.clear();
    for (const auto& [above, count] : {std::pair{2, 3}, std::pair{8, 5}}) {
      ExchangeEmissionResource row;
      row.NeedSpendResourceCount = above;
      row.EmissionCount = count;
      emission.push_back(row);
    }
    Load(R"({"name": "Hero", "transform": {"position": [10, 0, 0]},
        "components": [{"type": "Rigidbody"}, {"type": "PlayerMediator"}],
        "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]})");
    Step(3);
  }

  // The hash is the same at each load, which is how a reloaded site finds the remainder saved for
  // it. The hero must already be standing where the test wants it, as the trigger works from the
  // first frames.
  void LoadSite() {
    Load(R"({"name": "Site", "components": [
        {"type": "EntityData", "id": "data",
         "fields": {"CurrentData": {"Hash": "site", "State": "Unlocked"}}},
        {"type": "InvestEntityData", "id": "cost", "fields": {"InvestedEntityData": {"ref": "data"},
         "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 10}, {"Type": "METAL", "Count": 3}]}}},
        {"type": "UnlockingByResource", "id": "flights"},
        {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}},
        {"type": "Builder", "fields": {"InvestEntityData": {"ref": "cost"},
         "UnlockingByResource": {"ref": "flights"}, "ProgressView": {"ref": "price"},
         "InvestType": "Fixing"}}],
      "children": [{"name": "Price", "components": [
        {"type": "UnlockProgressViewResource", "id": "price", "fields": {
         "InvestEntityData": {"ref": "cost"}, "ResourceExchangeElementParent": {"ref": "rows"},
         "ExchangeElement": "ResourceExchangeElement"}}],
        "children": [{"name": "Rows", "id": "rows"}]}]})");
    Step(3);
  }
  // Its saved remainder too, so that the next site starts from the full cost.
  void RemoveSite() {
    // The site goes first and a frame passes before the saved list is cleared, so the old site is
    // gone when its record is dropped.
    Scene().Destroy(*Find("Site"));
    Step();
    DataManager::PlayerData()->UnlockEntityDataList.Clear();
  }

  static void Hold(ResourceType kind, int32_t count) {
    // Spends whatever is there before adding, so the count becomes exactly the given one, whatever
    // an earlier case left over.
    ResourceManager::SpendResourceByType(kind, Held(kind), true, false);
    ResourceManager::AddResourceByType(kind, count, false);
  }
  static int32_t Held(ResourceType kind) {
    return ResourceManager::GetResourceCountByType(kind, false);
  }
  void WalkTo(float x) {
    Find("Hero")->GetTransform().SetPosition({x, 0, 0});
    Step(3);
  }
  static void Press() { GEMP::Emit(GEMP::Events::ButtonBuildingInvest_Clicked); }

  // A kind without an entry in the remaining list reads as 0, the same as one fully paid.
  int32_t Owed(ResourceType kind) {
    for (const auto& entry : Find("Site")->GetComponent<InvestEntityData>()->RemainingInvestList())
      if (entry->Type == kind) return entry->Count;
    return 0;
  }
  UnlockState State() { return Find("Site")->GetComponent<EntityData>()->CurrentData->State; }
  // False both for a kind that has no row and for a row that is switched off.
  bool RowShown(ResourceType kind) {
    const ResourceExchangeElement* row =
        Find("Price")->GetComponent<UnlockProgressViewResource>()->Row(kind);
    return row && row->GetSceneObject().ActiveSelf();
  }
  // The panel requests since the last call: "show Fixing", "hide Building".
  Strings Panel() {
    // Clears the recorder after reading, so each call reports only what came since the previous
    // one. Tests also call it just to discard earlier requests.
    Strings shown;
    for (const auto& m : panels_)
      shown.push_back(
          std::string(m.IsActive ? "show " : "hide ") +
          std::string(engine::FindEnumName(EnumEntries(m.Type), static_cast<int>(m.Type))));
    bus_.Clear();
    return shown;
  }

  // Must stay declared before panels_, which is initialised from it: members are built in the
  // order of declaration.
  BusRecorder bus_;
  const std::vector<ActivateBuildingInvestPanel_Message>& panels_ =
      bus_.Keep<ActivateBuildingInvestPanel_Message>();
};

TEST_F(BuilderTest, StandingInTheTriggerShowsThePanelAndTheRowsAndLeavingHidesThem) {
  LoadSite();
  EXPECT_FALSE(RowShown(ResourceType::WOOD)) << "hidden until the player comes";
  WalkTo(0);
  EXPECT_EQ(Panel(), (Strings{"show Fixing"}));
  EXPECT_TRUE(RowShown(ResourceType::WOOD));
  EXPECT_TRUE(RowShown(ResourceType::METAL));
  WalkTo(10);
  // The request to hide names Building even though this site's own type is Fixing.
  EXPECT_EQ(Panel(), (Strings{"hide Building"}));
  EXPECT_FALSE(RowShown(ResourceType::WOOD));
}

// What one press flies and charges, from what the ledger holds against what is owed.
TEST_F(BuilderTest, APressPaysTheSmallerOfTheLedgerAndWhatIsOwedOfEachKind) {
  struct Case {
    const char* name;
    int32_t wood, metal;          // in the ledger
    int32_t woodOwed, metalOwed;  // after the press
    int32_t woodLeft, metalLeft;  // in the ledger after the press
    size_t flights;               // models in the air
    Strings panel;                // panel requests of the press
  };
  // In the third case 10 of the 25 WOOD are taken, leaving 15 and flying 5 models, while both
  // METAL go in 1 model and leave 1 of 3 owed. That remaining METAL keeps the panel up; only the
  // last case pays everything and hides it.
  const std::vector<Case> cases = {
      {"wood 4 of 10: three models for 4, the rest stays owed", 4, 0, 6, 3, 0, 0, 3, {}},
      {"nothing of any needed kind: nothing flies", 0, 0, 10, 3, 0, 0, 0, {}},
      {"more than owed: only what is owed", 25, 2, 0, 1, 15, 0, 5 + 1, {}},
      {"everything: the panel goes at launch", 10, 3, 0, 0, 0, 0, 5 + 3, {"hide Building"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSite();
    Hold(ResourceType::WOOD, c.wood);
    Hold(ResourceType::METAL, c.metal);
    WalkTo(0);
    // Discards the request to show the panel from walking in, so the check after the press sees
    // only what the press caused.
    Panel();
    Press();
    EXPECT_EQ(FlightsInAir(), c.flights);
    EXPECT_EQ(Owed(ResourceType::WOOD), c.woodOwed);
    EXPECT_EQ(Owed(ResourceType::METAL), c.metalOwed);
    EXPECT_EQ(Held(ResourceType::WOOD), c.woodLeft);
    EXPECT_EQ(Held(ResourceType::METAL), c.metalLeft);
    EXPECT_EQ(Panel(), c.panel);
    LandAll();
    EXPECT_EQ(Held(ResourceType::WOOD), c.woodLeft) << "charged once, at launch";
    // The player leaves before the site is removed, so that the next one is not loaded around it
    // and the entry happens on WalkTo(0).
    WalkTo(10);
    RemoveSite();
  }
}

// A payment resumes where it stood after a restart; and a press that paid everything, quit with
// its flights still in the air, opens the building once the next start has loaded.
TEST_F(BuilderTest, ARestartResumesThePaymentAndAPaidBuildingOpensAtTheNextStart) {
  // The file as it stands, then a new start on it.
  const auto restart = [&] {
    // Saving comes before the site is destroyed and the manager reset, so the file holds the state
    // at the moment of quitting. Init then reads that file, and the site loaded last picks up its
    // remainder from it.
    ASSERT_TRUE(DataManager::SavePlayerPrefs());
    Scene().Destroy(*Find("Site"));
    Step();
    DataManager::ResetForTests();
    ASSERT_TRUE(DataManager::Init());
    LoadSite();
  };
  LoadSite();
  Hold(ResourceType::WOOD, 4);
  WalkTo(0);
  Press();
  LandAll();
  ASSERT_EQ(Owed(ResourceType::WOOD), 6);
  restart();
  EXPECT_EQ(Owed(ResourceType::WOOD), 6);
  EXPECT_EQ(Owed(ResourceType::METAL), 3);
  // Loading has finished with 6 WOOD and 3 METAL still owed, so this event must not open the
  // building.
  GEMP::Emit(GEMP::Events::LoadingComplete);
  Step();
  EXPECT_EQ(State(), UnlockState::Unlocked) << "a building still owed stays shut";

  // Precisely the remainder, so a single press settles the whole cost.
  Hold(ResourceType::WOOD, 6);
  Hold(ResourceType::METAL, 3);
  WalkTo(0);
  Press();
  ASSERT_GT(FlightsInAir(), 0u);
  ASSERT_EQ(State(), UnlockState::Unlocked) << "open only once the flights land";
  restart();
  // The restored site is paid in full but still waits: loading it does not open it, the event
  // below does.
  EXPECT_EQ(State(), UnlockState::Unlocked);
  GEMP::Emit(GEMP::Events::LoadingComplete);
  Step();
  EXPECT_EQ(State(), UnlockState::Open);
  EXPECT_EQ(Held(ResourceType::WOOD), 0) << "charged once";
}

TEST_F(BuilderTest, TheButtonDoesNothingWithNoPlayerNear) {
  LoadSite();
  Hold(ResourceType::WOOD, 10);
  // Pressed once before any visit and once after leaving, since a builder that kept a departed
  // player would fail only the second.
  Press();
  WalkTo(0);
  WalkTo(10);
  Press();
  EXPECT_EQ(FlightsInAir(), 0u);
  EXPECT_EQ(Held(ResourceType::WOOD), 10);
  EXPECT_EQ(Owed(ResourceType::WOOD), 10);
}

TEST_F(BuilderTest, TheBuildingOpensOnlyWhenItsLastFlightLands) {
  LoadSite();
  Hold(ResourceType::WOOD, 10);
  Hold(ResourceType::METAL, 3);
  WalkTo(0);
  Press();
  EXPECT_EQ(Owed(ResourceType::WOOD) + Owed(ResourceType::METAL), 0);
  // A few frames pass with the flights under way, to show that full payment alone does not open
  // the building.
  Step(5);
  EXPECT_EQ(State(), UnlockState::Unlocked) << "paid, still in the air";
  LandAll();
  EXPECT_EQ(State(), UnlockState::Open);
  WalkTo(10);
  // Drops the requests made so far, so the empty list below speaks for the second visit alone.
  Panel();
  WalkTo(0);
  EXPECT_EQ(Panel(), (Strings{})) << "nothing left to pay: the panel stays away";
}

TEST_F(BuilderTest, ABuilderSwitchedOffWithThePlayerInsideForgetsThePlayer) {
  LoadSite();
  Hold(ResourceType::WOOD, 10);
  WalkTo(0);
  Panel();
  // Switching off must send the request to hide by itself, as the player never walks out of the
  // trigger.
  Find("Site")->SetActive(false);
  EXPECT_EQ(Panel(), (Strings{"hide Building"}));
  Press();
  EXPECT_EQ(Held(ResourceType::WOOD), 10) << "a hidden builder hears no exit, yet pays nothing";
  Find("Site")->SetActive(true);
  // Gives physics the frames to report the player, who has not moved, as entering again.
  Step(2);
  EXPECT_EQ(Panel(), (Strings{"show Fixing"})) << "back on around the player: entered again";
}

}  // namespace
