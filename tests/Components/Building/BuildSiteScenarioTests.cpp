#include <gtest/gtest.h>

#include <string>

#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEvents.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

// The real game on its first island with a workshop and an open house placed on it, as a level
// places them: the player walks to the workshop's pad with the stick, taps the game screen's
// investing button, and the first stage goes up and is saved; the house piles a coin, which
// the player collects by standing on the pile. The house's timer runs on the wall clock, which a
// headless run outpaces: here it follows the game's own time, as it does for a person playing.
class BuildSiteScenarioTest : public FlowScene {
 protected:
  BuildSiteScenarioTest() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~BuildSiteScenarioTest() override { engine::Time::SetWallClock(nullptr); }

  void WalkTo(IslandPlayer& thumb, glm::vec3 target) {
    StepUntil([&] { return thumb.SteerToward(target, 0.3f); }, 600);
    thumb.Release();
    Step(5);
  }
  size_t CoinsOnPile() {
    size_t coins = 0;
    for (const auto& stack : Find("Pile")->GetComponent<StackRepresenter>()->VerticalStacks())
      coins += stack.ElementStack.size();
    return coins;
  }
  static int32_t Held(ResourceType kind) {
    return ResourceManager::GetResourceCountByType(kind, false);
  }
};

TEST_F(BuildSiteScenarioTest, TappingTheInvestButtonOnTheWorkshopsPadBuildsItsFirstStage) {
  engine::SceneObject& player = LoadIsland();
  Templates().InstantiateFromText(R"({"name": "BuildPiece",
      "components": [{"type": "CellInitializer"}],
      "children": [
        {"template": "BuildSite", "name": "Workshop", "transform": {"position": [-1, 0, 6]},
         "fields": {"state": {"CurrentData": {"Hash": "test-ws"}},
                    "stage1State": {"CurrentData": {"Hash": "test-ws-1"}},
                    "stage2State": {"CurrentData": {"Hash": "test-ws-2"}},
                    "stage3State": {"CurrentData": {"Hash": "test-ws-3"}}}},
        {"template": "HouseSite", "name": "Home", "transform": {"position": [4, 0, -1]},
         "fields": {"state": {"CurrentData": {"Hash": "test-home", "State": "Open"}}}}]})",
                                  "scenario");
  ASSERT_NE(Find("Workshop"), nullptr);
  Step(2);
  ResourceManager::AddResourceByType(ResourceType::WOOD, 15, false);
  ResourceManager::AddResourceByType(ResourceType::METAL, 5, false);
  const int32_t wood = Held(ResourceType::WOOD);

  IslandPlayer thumb(player, *Find("Joystick"));
  engine::SceneObject& stage1 = *Find("Stage1");
  WalkTo(thumb, stage1.GetTransform().GetChild(0)->Position());
  ASSERT_TRUE(Shown("UIEntityBuildingInvestPanel")) << "on the pad, the panel is up";
  engine::PointerEvents::Click(*Find("InvestButton"), {0, 0});
  EXPECT_EQ(Held(ResourceType::WOOD), wood - 10) << "charged as the items leave";
  EntityData& first = *stage1.GetComponent<EntityData>();
  EXPECT_EQ(first.CurrentData->State, UnlockState::Unlocked) << "still in the air";
  StepUntil([&] { return first.CurrentData->State == UnlockState::Open; }, 60);
  Step(40);
  EXPECT_TRUE(Shown("Walls"));
  EXPECT_TRUE(Shown("UIEntityBuildingInvestPanel")) << "the second stage's pad is under the player";
  EXPECT_EQ(Held(ResourceType::METAL), 5);

  std::string error;
  const auto saved = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
  ASSERT_TRUE(saved) << error;
  const auto record = saved->EntityDataList.Find("test-ws-1");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->State, UnlockState::Open);

  // The open house piles a coin every four seconds.
  StepUntil([&] { return CoinsOnPile() >= 1; }, 60 * 5);
  const int32_t coins = Held(ResourceType::CURRENCY);
  WalkTo(thumb, Find("Pile")->GetTransform().Position());
  Step(60);
  EXPECT_GT(Held(ResourceType::CURRENCY), coins) << "standing on the pile takes its coins";
}

}  // namespace
