#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/UI/GameScreenHandler.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"
#include "support/BusRecorder.h"

namespace {

const engine::Text& TextOf(const engine::SceneObject& object) {
  return *object.GetComponent<engine::Text>();
}

bool ChildActive(const engine::SceneObject& parent, std::string_view name) {
  for (const engine::Transform* child : parent.GetTransform().Children())
    if (child->GetSceneObject().Name() == name) return child->GetSceneObject().ActiveSelf();
  ADD_FAILURE() << parent.Name() << " has no child " << name;
  return false;
}

// A new game on the tutorial island: the character walks up to a tree or a rock with the stick
// and, standing there, swings the right tool at it on its own.
class WorkingTest : public FlowScene {
 protected:
  void PlayIsland() {
    player_ = &LoadIsland();
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
  }
  ResourceArea& AreaOf(std::string_view name) {
    return *Find(name)->GetComponentInChildren<ResourceArea>();
  }
  // Walks until the character stands at the target's start area (it swings there).
  void WalkUpTo(std::string_view name) {
    const glm::vec3 target = Find(name)->GetTransform().Position();
    StepUntil([&] { return thumb_->SteerToward(target, 1.7f); }, 600);
    thumb_->Release();
  }
  static int32_t Held(ResourceType kind) {
    return ResourceManager::GetResourceCountByType(kind, false);
  }
  static const CollectableResource& Row(int32_t id) {
    return *DataManager::BaseDataSO()->CollectableResourceData->CollectableResources.at(id);
  }

  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
};

TEST_F(WorkingTest, ATreeTakesOneHitPerSwingClearsDropsItsWoodAndComesBack) {
  PlayIsland();
  ResourceArea& tree = AreaOf("Tree4");
  const CollectableResource& row = Row(0);
  ASSERT_EQ(tree.HitToDestroy, row.HitToDestroy) << "the tree's tuning is its table row";
  const int32_t woodBefore = Held(ResourceType::WOOD);
  WalkUpTo("Tree4");

  // One hit per swing: the count never jumps by two between frames.
  int32_t last = 0;
  StepUntil(
      [&] {
        EXPECT_LE(tree.HittedTimes() - last, 1);
        if (!tree.IsOutOfPlay()) last = tree.HittedTimes();
        return tree.IsOutOfPlay();
      },
      60 * 2 * row.HitToDestroy);
  EXPECT_EQ(last, row.HitToDestroy);
  EXPECT_FALSE(ChildActive(*Find("Tree4"), "Model"));
  EXPECT_TRUE(ChildActive(*Find("Tree4"), "Stump"));

  // Its wood flies to the character and reaches the ledger.
  const auto& dropped =
      DataManager::BaseDataSO()->DroppingResourceData->DroppingResources.at(row.DroppingResourceId);
  StepUntil([&] { return Held(ResourceType::WOOD) > woodBefore; }, 120);
  EXPECT_EQ(Held(ResourceType::WOOD), woodBefore + dropped->ResourceType.Count);

  // Cleared for its delay, then back with no hits.
  Step(static_cast<int>(row.RestoreDelay * 60) - 200);
  EXPECT_TRUE(tree.IsOutOfPlay());
  StepUntil([&] { return !tree.IsOutOfPlay(); }, 400);
  EXPECT_EQ(tree.HittedTimes(), 0);
  EXPECT_TRUE(ChildActive(*Find("Tree4"), "Model"));
}

TEST_F(WorkingTest, ARockRefusesAPickOfTooLowALevelUntilItIsRaised) {
  PlayIsland();
  ResourceArea& rock = AreaOf("Rock1");
  PlayerEquipment& equipment = *player_->GetComponent<PlayerEquipment>();
  ASSERT_EQ(equipment.GetEquipmentLevel(EquipmentType::Pick), 0);
  WalkUpTo("Rock1");
  Step(180);
  EXPECT_EQ(rock.HittedTimes(), 0) << "the swings land but a level 0 pick does nothing";

  equipment.UpgradeLevel(EquipmentType::Pick);
  StepUntil([&] { return rock.HittedTimes() > 0; }, 120);
}

// The refusal says what the rock takes: the tool and its level, once while the character stands
// there swinging, for the screen's show time; walking off and back tells it again.
TEST_F(WorkingTest, ARockTooHardForThePickTellsWhichPickItTakes) {
  PlayIsland();
  BusRecorder bus;
  const auto& told = bus.Keep<ActivateEquipmentNotificationPanel_Message>();
  const engine::SceneObject& panel = *Find("UIEntityEquipmentNotificationPanel");
  const float showTime =
      Find("GameScreen")->GetComponent<GameScreenHandler>()->NotificationShowTime;
  ASSERT_GE(showTime, 1.0f) << "long enough to be read";
  const glm::vec3 start = player_->GetTransform().Position();
  WalkUpTo("Rock1");

  StepUntil([&] { return panel.ActiveInHierarchy(); }, 120);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Type, EquipmentType::Pick);
  EXPECT_EQ(told[0].Level, 1);
  EXPECT_EQ(TextOf(*Find("NotifiedType")).GetText(), "Pick");
  EXPECT_EQ(TextOf(*Find("NewLevel")).GetText(), "level: 1");
  EXPECT_EQ(TextOf(*Find("StoredLevel")).GetText(), "level: 0");

  const int showFrames = static_cast<int>(showTime * 60.0f);
  Step(showFrames - 10);
  EXPECT_TRUE(panel.ActiveInHierarchy()) << "still up while its time runs";
  Step(20);
  EXPECT_FALSE(panel.ActiveInHierarchy()) << "gone after its time";
  EXPECT_EQ(told.size(), 1u) << "the swings that went on said nothing more";

  StepUntil([&] { return thumb_->SteerToward(start, 0.5f); }, 600);
  thumb_->Release();
  WalkUpTo("Rock1");
  StepUntil([&] { return panel.ActiveInHierarchy(); }, 120);
  EXPECT_EQ(told.size(), 2u) << "a new approach is told again";
}

}  // namespace

namespace {

// The pick station offers the next level on the game screen while the player stands at it, and
// its button raises the level when the ledger holds the price.
TEST_F(WorkingTest, ThePickStationsPanelShowsTheNextLevelAndItsButtonPaysForIt) {
  PlayIsland();
  const engine::SceneObject& panel = *Find("UIEntityUpgradeEquipmentPanel");
  EXPECT_FALSE(panel.ActiveInHierarchy()) << "hidden until the player comes";
  PlayerEquipment& equipment = *player_->GetComponent<PlayerEquipment>();

  // The station's trigger lies in front of its bench.
  const glm::vec3 front = Find("PickStation")->GetTransform().TransformPoint({0, 0, -1.4f});
  StepUntil([&] { return panel.ActiveInHierarchy() || thumb_->SteerToward(front, 0.3f); }, 600);
  thumb_->Release();
  ASSERT_TRUE(panel.ActiveInHierarchy());
  EXPECT_EQ(TextOf(*Find("Type")).GetText(), "Pick");
  EXPECT_EQ(TextOf(*Find("Level")).GetText(), "next level:1");
  EXPECT_EQ(TextOf(*Find("Count")).GetText(), "3");
  EXPECT_EQ(TextOf(*Find("Resource")).GetText(), "WOOD");

  const glm::vec2 button =
      Find("UpgradeButton")->GetComponent<engine::RectTransform>()->WorldRect().Center();
  auto press = [&] {
    engine::Input::Current().PressPointer(button);
    Step(2);
    engine::Input::Current().ReleasePointer(button);
    Step(2);
  };
  press();
  EXPECT_EQ(equipment.GetEquipmentLevel(EquipmentType::Pick), 0) << "no wood, no upgrade";

  ResourceManager::AddResourceByType(ResourceType::WOOD, 3, false);
  press();
  EXPECT_EQ(equipment.GetEquipmentLevel(EquipmentType::Pick), 1);
  EXPECT_EQ(Held(ResourceType::WOOD), 0);
  EXPECT_EQ(TextOf(*Find("Level")).GetText(), "next level:2");
  EXPECT_EQ(TextOf(*Find("Count")).GetText(), "8");
}

}  // namespace
