/*
 * Checks a stage that is paid for by resources flying to it: the debt falls when the payment is
 * made, while the stage opens when the flight lands. Stage() loads the object and must run first,
 * since the other helpers read the pointer it stores. Pay() then starts a flight whose callback
 * lowers the debt, and State() and Owed() read the result from the components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Resource/FlyingControllerFixture.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/UnlockingByResource.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"

namespace {

using Strings = std::vector<std::string>;

class UnlockingByResourceTest : public FlyingControllerFixture {
 protected:
  // A stage owing 3 wood that opens "stage".
  UnlockingByResource& Stage() {
    stage_ = &Load(R"({"name": "Stage", "transform": {"position": [4, 0, 0]}, "components": [
        {"type": "EntityData", "id": "data",
         "fields": {"CurrentData": {"Hash": "stage", "State": "Unlocked"}}},
        {"type": "InvestEntityData", "fields": {"InvestedEntityData": {"ref": "data"},
         "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 3}]}}},
        {"type": "UnlockingByResource"}]})");
    Step();
    return Watch<UnlockingByResource>(*stage_);
  }
  // The payment as the builder makes it: the amount, whole, in one counted flight.
  bool Pay(UnlockingByResource& stage, int32_t amount) {
    // The callback holds the stage by reference, so the stage must outlive the flight.
    return stage.CreateResourceView(
        glm::vec3(0.0f), stage_->GetTransform(), {ResourceType::WOOD, amount},
        [&stage](const PlayerResourceType& paid) { stage.UpdateResource(paid.Type, paid.Count); },
        nullptr, true);
  }
  UnlockState State() { return stage_->GetComponent<EntityData>()->CurrentData->State; }
  int32_t Owed() {
    // A list with nothing left reads as 0, so callers need not care whether a settled cost is
    // removed or kept with a count of 0.
    const auto& list = stage_->GetComponent<InvestEntityData>()->RemainingInvestList();
    return list.empty() ? 0 : list.front()->Count;
  }

  engine::SceneObject* stage_ = nullptr;
};

TEST_F(UnlockingByResourceTest, PaidInFullItOpensOnlyOnceTheLastFlightHasLanded) {
  UnlockingByResource& stage = Stage();
  ASSERT_TRUE(Pay(stage, 3));
  EXPECT_EQ(Owed(), 0) << "what is owed runs ahead with the charge";
  Step(10);
  EXPECT_EQ(State(), UnlockState::Unlocked) << "still in the air";
  LandAll();
  EXPECT_EQ(State(), UnlockState::Open);
  // Three wood in one counted flight give a single value event of 3, not three events of 1.
  EXPECT_EQ(TakeEvents(), (Strings{"value WOOD 3", "reach", "all", "goal"}));
}

TEST_F(UnlockingByResourceTest, WhatIsOwedNeverGoesBelowZeroNorUpWithANegativeChange) {
  UnlockingByResource& stage = Stage();
  // The steps build on each other from 3 owed: -4 leaves 3, 2 leaves 1, and metal leaves that 1
  // alone.
  stage.UpdateResource(ResourceType::WOOD, -4);
  EXPECT_EQ(Owed(), 3);
  stage.UpdateResource(ResourceType::WOOD, 2);
  EXPECT_EQ(Owed(), 1);
  stage.UpdateResource(ResourceType::METAL, 2);
  EXPECT_EQ(Owed(), 1) << "a kind the cost does not name changes nothing";
}

TEST_F(UnlockingByResourceTest, TheLastPaymentInTheAirWhenTheGameGoesToTheBackgroundIsInTheFile) {
  UnlockingByResource& stage = Stage();
  ASSERT_TRUE(Pay(stage, 3));
  // Five steps keep the payment in the air; the first test shows it still flying after ten.
  Step(5);
  Engine().SetApplicationPaused(true);
  RestartProcess();
  // The store is filled again after the restart, so the record found below comes from what the
  // pause wrote and not from memory.
  ASSERT_TRUE(DataManager::Init());
  const auto saved = DataManager::PlayerData()->EntityDataList.Find("stage");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->State, UnlockState::Open) << "paid for, so built, in the file";
}

}  // namespace
