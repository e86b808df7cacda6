/*
 * Follows a stage cell as it turns payments and unlocking into the animator's State number.
 * Subtracting from the cost announces a stage, and the opening of the entity sets the final one;
 * the test reads the animator right after each call, without a frame between.
 */
#include <gtest/gtest.h>

#include "Scripts/Components/Building/StageBuildCell.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "engine/animation/Animator.h"
#include "support/GameFixture.h"

namespace {

class StageBuildCellTest : public GameFixture {};

TEST_F(StageBuildCellTest, TheAnimatorFollowsTheAnnouncedStagesAndShowsOneOnceOpen) {
  engine::SceneObject& site = Load(R"({"name": "Site", "components": [
      {"type": "StageBuildCell", "fields": {"UnlockingByResource": {"ref": "cost"},
       "BuildingAnimator": {"ref": "anim"}, "EntityData": {"ref": "data"}}},
      {"type": "Animator", "id": "anim", "fields": {"controller": "BuildSite"}},
      {"type": "EntityData", "id": "data",
       "fields": {"CurrentData": {"Hash": "hut", "State": "Unlocked"}}},
      {"type": "InvestEntityData", "id": "cost", "fields": {"InvestedEntityData": {"ref": "data"},
       "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 10}]},
       "InvestAnimationList": [{"Type": "WOOD", "Count": 10, "AnimationState": 2},
                               {"Type": "WOOD", "Count": 5, "AnimationState": 3}]}}]})");
  Step();
  auto shown = [&] { return site.GetComponent<engine::Animator>()->GetInteger("State"); };
  auto& cost = *site.GetComponent<InvestEntityData>();
  EXPECT_EQ(shown(), 0) << "nothing paid, no stage";
  // Leaves 7 of the 10 WOOD owed, which shows state 2. The next 4 bring it down to 3, and the
  // entry with Count 5 takes over with state 3.
  cost.SubtractResource(ResourceType::WOOD, 3);
  EXPECT_EQ(shown(), 2);
  cost.SubtractResource(ResourceType::WOOD, 4);
  EXPECT_EQ(shown(), 3);
  site.GetComponent<EntityData>()->ChangeState(UnlockState::Open);
  EXPECT_EQ(shown(), 1);
  site.GetComponent<EntityData>()->ChangeState(UnlockState::Unlocked);
  EXPECT_EQ(shown(), 1) << "only an opening is shown";
  // Only the cell is destroyed; the cost and the animator live on, so a listener left behind would
  // still be called by the subtraction below and could change the number.
  Scene().Destroy(*site.GetComponent<StageBuildCell>());
  Step();
  cost.SubtractResource(ResourceType::WOOD, 1);
  EXPECT_EQ(shown(), 1) << "gone, and no longer listening";
}

}  // namespace
