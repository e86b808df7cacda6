/*
 * Checks that a building's state is the number of its open stages, and that the animator shows it
 * by switching on parts of the model. The fixture writes a three-stage site as JSON, loads it and
 * steps one frame. Saved progress has to be in place before that load, while later stages open
 * through their payment event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Components/Building/BuildCell.h"
#include "Scripts/Components/Unlock/UnlockingByResource.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/animation/Animator.h"
#include "support/GameFixture.h"

namespace {

class BuildCellTest : public GameFixture {
 protected:
  // A building of three stages, s1 to s3, each with its controller and state holder.
  BuildCell& Building() {
    // Each stage's ids carry its name, such as "pay-s2" and "data-s2", so the lists on the root
    // can refer to them. The bare name is the Hash, the key under which progress is saved.
    std::string stages;
    for (const char* s : {"s1", "s2", "s3"}) {
      if (!stages.empty()) stages += ",";
      stages += std::string(R"({"name": ")") + s + R"(", "components": [
          {"type": "InvestEntityData", "fields": {"InvestedEntityData": {"ref": "data-)" +
                s + R"("}, "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 2}]}}},
          {"type": "UnlockingByResource", "id": "pay-)" +
                s + R"("},
          {"type": "EntityData", "id": "data-)" +
                s + R"(", "fields": {
            "CurrentData": {"Hash": ")" +
                s + R"(", "State": "Locked"}}}]})";
    }
    engine::SceneObject& root = Load(R"({"name": "Site", "components": [
        {"type": "BuildCell", "fields": {
          "InvestEntityDataList": [{"ref": "pay-s1"}, {"ref": "pay-s2"}, {"ref": "pay-s3"}],
          "EntityDataSaveList": [{"ref": "data-s1"}, {"ref": "data-s2"}, {"ref": "data-s3"}],
          "BuildingAnimator": {"ref": "anim"}}}],
      "children": [{"name": "Model", "components": [
          {"type": "Animator", "id": "anim", "fields": {"controller": "BuildSite"}}],
        "children": [{"name": "Look", "children": [
          {"name": "Walls"}, {"name": "Roof"}, {"name": "Flag"}]}]}, )" +
                                     stages + "]}");
    Step();
    return *root.GetComponent<BuildCell>();
  }
  int32_t Shown() { return Find("Model")->GetComponent<engine::Animator>()->GetInteger("State"); }
  UnlockingByResource& Stage(const char* name) {
    return *Find(name)->GetComponent<UnlockingByResource>();
  }
};

TEST_F(BuildCellTest, TheStateCountsTheStagesSavedOpenAndGrowsAsEachIsPaidInFull) {
  // The template marks s1 as Locked, so a state of 1 can only come from this saved entry.
  DataManager::PlayerData()->EntityDataList.FindOrAdd(
      "s1", std::make_shared<EntityDataType>("s1", UnlockState::Open));
  BuildCell& building = Building();
  EXPECT_EQ(building.BuildState(), 1);
  EXPECT_EQ(Shown(), 1);
  // Raises the paid-in-full event directly, without handing over the 2 WOOD; the animator's
  // integer changes at once, before any frame.
  Stage("s2").LastNeadedResourceReachedGoal.Invoke();
  EXPECT_EQ(Shown(), 2);
  // The model's parts follow the integer only once the animator has run a frame: state 2 shows
  // Walls and Roof.
  Step();
  EXPECT_TRUE(Find("Walls")->ActiveSelf());
  EXPECT_TRUE(Find("Roof")->ActiveSelf());
  EXPECT_FALSE(Find("Flag")->ActiveSelf()) << "the last stage is still to come";
}

TEST_F(BuildCellTest, ABuildingWithoutStagesIsALoadError) {
  EXPECT_EQ(TryLoad(R"({"name": "Site", "components": [
      {"type": "BuildCell", "fields": {"InvestEntityDataList": []}}]})"),
            nullptr);
  // The refusal names the object, the component's field and the reason, and must be the last line
  // logged.
  EXPECT_EQ(Log().lines.back().text,
            "inline: Site: BuildCell.InvestEntityDataList: a building needs at least one stage");
}

}  // namespace
