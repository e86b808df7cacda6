#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/core/Time.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

// The real game on its first island with a plot placed beside the player, as a level places
// one: the player walks onto it with the stick carrying what it costs, and it opens and is saved.
// The pay-in delay runs on the wall clock, which a headless run outpaces: here it follows the
// game's own time, as it does for a person playing.
class PlotScenarioTest : public FlowScene {
 protected:
  PlotScenarioTest() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~PlotScenarioTest() override { engine::Time::SetWallClock(nullptr); }
};

TEST_F(PlotScenarioTest, WalkingOntoAPlotWithItsPriceOpensItAndTheSaveHoldsOpen) {
  engine::SceneObject& player = LoadIsland();
  Templates().InstantiateFromText(R"({"name": "PlotPiece",
      "components": [{"type": "CellInitializer"}],
      "children": [{"template": "Plot", "name": "Plot", "transform": {"position": [-3, 0, -8]},
        "fields": {"state": {"CurrentData": {"Hash": "test-plot"}},
                   "bin": {"Hash": "test-plot-bin"}}}]})",
                                  "scenario");
  ASSERT_NE(Find("Plot"), nullptr);
  Step(2);
  auto* inventory = player.GetComponentInChildren<PlayerInventory>();
  ASSERT_NE(inventory, nullptr);
  for (int i = 0; i < 6; ++i)
    inventory->AddResource({std::make_shared<ItemResource>(ResourceType::PLASTIC)});
  EntityData& plot = *Find("Plot")->GetComponent<EntityData>();
  ASSERT_EQ(plot.CurrentData->State, UnlockState::Unlocked);
  EXPECT_TRUE(Find("Pad")->ActiveSelf()) << "an unlocked plot shows its pad";

  IslandPlayer thumb(player, *Find("Joystick"));
  const glm::vec3 target = Find("Plot")->GetTransform().Position();
  StepUntil(
      [&] {
        thumb.SteerToward(target, 0.3f);
        return plot.CurrentData->State == UnlockState::Open;
      },
      600);
  thumb.Release();
  EXPECT_EQ(inventory->GetResourceCount(ResourceType::PLASTIC), 0);
  Step(30);
  EXPECT_TRUE(Find("Built")->ActiveSelf());
  EXPECT_FALSE(Find("Pad")->ActiveSelf());

  std::string error;
  const auto saved = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
  ASSERT_TRUE(saved) << error;
  const auto record = saved->EntityDataList.Find("test-plot");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->State, UnlockState::Open);
}

}  // namespace
