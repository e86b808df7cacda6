/*
 * Loads a plot with an invest bubble from JSON and checks how the bubble's slots, colours and
 * visibility follow three inputs: the debt still owed, the player's ledger and the plot's unlock
 * state. Plot() builds the scene and keeps the plot's two data components, which the tests then
 * change directly to drive the bubble. Ledger and state changes are checked right after the call,
 * while a payment made straight into the debt is checked after a Step().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeindex>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/UI/InvestBubbleUI.h"
#include "UI/Bubbles/BubbleFixture.h"

namespace {

using R = ResourceType;

class InvestBubbleTest : public BubbleFixture {
 protected:
  // A plot in that state owing 3 WOOD and 2 GLASS, its bubble above it.
  InvestBubbleUI& Plot(const std::string& state = "Unlocked") {
    // The raw string stops inside the open quotes of "State", so the state's name is spliced in as
    // the JSON value: "Open" gives "State": "Open".
    std::string json = R"({"name": "Plot", "components": [
        {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "plot1",
          "State": ")";
    json.append(state).append(R"("}}},
        {"type": "InvestEntityData", "id": "invest", "fields": {
          "InvestedEntityData": {"ref": "state"},
          "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 3},
                                           {"Type": "GLASS", "Count": 2}]}}}],
      "children": [{"template": "InvestBubble", "fields": {
        "InvestBubbleUI": {"_invest": {"ref": "invest"}}}}]})");
    engine::SceneObject& plot = Load(json);
    Step();
    invest_ = plot.GetComponent<InvestEntityData>();
    state_ = plot.GetComponent<EntityData>();
    // The true also finds inactive objects, which is needed because a plot created open has
    // already hidden its bubble by now.
    return *plot.GetComponentInChildren<InvestBubbleUI>(true);
  }
  // Looks for the listener by type, not by instance, so a second InvestBubbleUI in the scene would
  // also count.
  static bool Listening() {
    const auto types = GEMP::ListenerTypesForTests();
    return std::find(types.begin(), types.end(), std::type_index(typeid(InvestBubbleUI))) !=
           types.end();
  }

  // Both stay null until Plot() has run, so a test calls it before touching either.
  InvestEntityData* invest_ = nullptr;
  EntityData* state_ = nullptr;
};

TEST_F(InvestBubbleTest, ShowsASlotPerKindOwedAndTurnsAKindWhiteOnceTheLedgerHoldsIt) {
  Hold(R::WOOD, 2);
  InvestBubbleUI& bubble = Plot();
  ASSERT_TRUE(bubble.GetSceneObject().ActiveInHierarchy());
  ASSERT_EQ(bubble.NeedResourceParenList.size(), 3u);
  EXPECT_TRUE(bubble.NeedResourceParenList[0]->ActiveSelf());
  EXPECT_TRUE(bubble.NeedResourceParenList[1]->ActiveSelf());
  EXPECT_FALSE(bubble.NeedResourceParenList[2]->ActiveSelf());
  EXPECT_EQ(bubble.NeedResourceTextList[0]->GetText(), "3");
  EXPECT_EQ(bubble.NeedResourceTextList[1]->GetText(), "2");
  EXPECT_EQ(PictureOf(bubble.NeedResourceImageList[0]), SpriteOf(R::WOOD));
  EXPECT_EQ(PictureOf(bubble.NeedResourceImageList[1]), SpriteOf(R::GLASS));
  EXPECT_EQ(bubble.NeedResourceTextList[0]->GetColor(), NotEnough()) << "2 of 3 wood";
  EXPECT_EQ(bubble.NeedResourceTextList[1]->GetColor(), NotEnough());

  // 2 held plus 1 makes the 3 owed, so wood turns white while glass stays as it was. No Step()
  // comes between, so the change must happen within this call.
  ResourceManager::AddResourceByType(R::WOOD, 1, false);
  EXPECT_EQ(bubble.NeedResourceTextList[0]->GetColor(), Has()) << "at that UpdateResource";
  EXPECT_EQ(bubble.NeedResourceTextList[1]->GetColor(), NotEnough());
}

TEST_F(InvestBubbleTest, WhatIsPaidInWithoutTheLedgerShowsTheNextFrame) {
  InvestBubbleUI& bubble = Plot();
  invest_->SubtractResource(R::WOOD, 1);
  Step();
  EXPECT_EQ(bubble.NeedResourceTextList[0]->GetText(), "2");

  // Pays the last 2 of the 3 wood. The paid kind leaves the list and glass moves up into slot 0.
  invest_->SubtractResource(R::WOOD, 2);
  Step();
  EXPECT_TRUE(bubble.NeedResourceParenList[0]->ActiveSelf());
  EXPECT_FALSE(bubble.NeedResourceParenList[1]->ActiveSelf()) << "only glass is owed now";
  EXPECT_EQ(bubble.NeedResourceTextList[0]->GetText(), "2");
  // Wood's slot also read "2" before this payment, so only the picture proves that the slot now
  // shows glass.
  EXPECT_EQ(PictureOf(bubble.NeedResourceImageList[0]), SpriteOf(R::GLASS));
}

TEST_F(InvestBubbleTest, HidesAndStopsListeningWhenTheObjectOpens) {
  InvestBubbleUI& bubble = Plot();
  EXPECT_TRUE(Listening());
  state_->ChangeState(UnlockState::Locked);
  EXPECT_TRUE(bubble.GetSceneObject().ActiveSelf()) << "shown while not open, locked included";

  state_->ChangeState(UnlockState::Open);
  EXPECT_FALSE(bubble.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Listening());
  // Leaving Open again must not bring the bubble back, since it stopped listening when the plot
  // opened.
  state_->ChangeState(UnlockState::Unlocked);
  EXPECT_FALSE(bubble.GetSceneObject().ActiveSelf()) << "no longer follows the object";
}

TEST_F(InvestBubbleTest, AnObjectOpenAtCreationHidesItsBubbleAndTheBubbleNeverListens) {
  InvestBubbleUI& bubble = Plot("Open");
  EXPECT_FALSE(bubble.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Listening());
}

TEST_F(InvestBubbleTest, ABubbleLinkedToNoInvestmentSaysSoByName) {
  Load(R"({"template": "InvestBubble", "name": "LonelyBubble"})");
  EXPECT_TRUE(Log().Contains("[Invest Bubble UI]: Not linked invest entity data in LonelyBubble"));
}

}  // namespace
