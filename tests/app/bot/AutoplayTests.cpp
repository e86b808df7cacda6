#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Tutorial/TutorialGuide.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/Manager/ResourceManager.h"
#include "app/bot/Autoplay.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsFile.h"
#include "flow/FlowScene.h"

namespace {

using Names = std::vector<std::string>;
using ResourceType = ResourceManager::ResourceType;

// The bot plays the real level from a new game, with the stick and the buttons only, as the
// proof that the chain can be finished end to end, across a process killed mid-way.
class AutoplayTest : public FlowScene {
 protected:
  // Half an hour of game time: far more than the chain's two islands take.
  static constexpr int kFrameLimit = 60 * 60 * 30;

  // Pay-in delays and machine cycles run on the wall clock, which a headless run outpaces.
  AutoplayTest() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~AutoplayTest() override { engine::Time::SetWallClock(nullptr); }

  Autoplay& Play() {
    LoadIsland("Archipelago");
    return Scene().CreateObject("Autoplay").AddComponent<Autoplay>();
  }
  // Plays until `done` holds; a bot that gets stuck fails the test with where it stood.
  void PlayUntil(Autoplay& bot, const std::function<bool()>& done) {
    StepUntil([&] { return done() || bot.ChainComplete() || bot.GaveUp(); }, kFrameLimit);
    ASSERT_FALSE(bot.GaveUp()) << bot.Summary() << bot.WhereStuck();
  }
  int32_t Island() {
    return Find("Archipelago")->GetComponent<IslandProgression>()->CurrentIslandIndex();
  }
  UnlockState StateOf(std::string_view object) {
    return Find(object)->GetComponent<EntityData>()->CurrentData->State;
  }
  int32_t EcoPoints() {
    return ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false);
  }
  Names Analytics() const { return AnalyticsFile::EventNames(Folder()); }
};

TEST_F(AutoplayTest, PlaysTheChainFromANewGameAndPicksUpAGameKilledOnTheGrove) {
  Autoplay& bot = Play();
  PlayUntil(bot, [&] { return Island() >= 1; });
  std::cout << bot.Summary();
  const Autoplay::IslandRun& shore = bot.Islands().at(0);
  ASSERT_TRUE(shore.finished);
  EXPECT_GT(shore.walked, 20.0f) << "the shore was finished without walking it";
  EXPECT_GT(shore.carried, 20) << "the shore's trash goes on the character's back";
  EXPECT_EQ(StateOf("HutPlot"), UnlockState::Open);
  EXPECT_EQ(Find("Shore")->GetComponent<TutorialGuide>()->CurrentStep(), -1)
      << "paying for the hut is the guide's last step";
  EXPECT_EQ(DataManager::PlayerData()->TutorialLevel, 1);
  EXPECT_EQ(EcoPoints(), 10);
  Step(300);
  EXPECT_EQ(Analytics(), (Names{"Level:1:Start", "Level:1:Complete", "Level:2:Start"}));

  // Killed half-way through the grove, with no save on the way out: what the file held from the
  // last building opened is all there is.
  PlayUntil(bot, [&] { return StateOf("GroveHouse") == UnlockState::Open; });
  ASSERT_FALSE(bot.ChainComplete()) << "the grove was finished before the house";
  RestartProcess();
  engine::Analytics::Current().Initialize();

  Autoplay& resumed = Play();
  EXPECT_EQ(Find("Grove")->GetComponent<engine::Animator>()->GetInteger("State"), 2)
      << "the grove stands risen at once";
  EXPECT_EQ(StateOf("GroveHouse"), UnlockState::Open);
  EXPECT_EQ(Find("Shore")->GetComponent<TutorialGuide>()->CurrentStep(), -1)
      << "a returning player is past the first steps";
  EXPECT_EQ(EcoPoints(), 10) << "the shore's reward is not credited again";
  EXPECT_GT(Find("Player")->GetTransform().Position().y, -0.02f)
      << "the character stands on the risen grove, not sunk into it";
  PlayUntil(resumed, [] { return false; });
  std::cout << resumed.Summary();
  ASSERT_TRUE(resumed.ChainComplete()) << resumed.WhereStuck();
  EXPECT_EQ(resumed.StartIsland(), 1);
  EXPECT_TRUE(resumed.Islands().at(0).finishedBefore);
  EXPECT_TRUE(resumed.Islands().at(1).finished);
  EXPECT_GT(resumed.Islands().at(1).earned, 10) << "the grove's trees and rocks were worked";

  // The next start replays both islands from the saved states while it loads, and reports
  // nothing a second time.
  Step(300);
  RestartProcess();
  engine::Analytics::Current().Initialize();
  Autoplay& again = Play();
  StepUntil([&] { return again.ChainComplete() || again.GaveUp(); }, 600);
  ASSERT_TRUE(again.ChainComplete()) << again.WhereStuck();
  for (const Autoplay::IslandRun& island : again.Islands())
    EXPECT_TRUE(island.finishedBefore) << "finished again at once, not played again";
  EXPECT_EQ(Analytics(), (Names{"Level:1:Start", "Level:1:Complete", "Level:2:Start",
                                "Level:2:Complete", "Level:3:Start"}));
}

// Every quit while carrying keeps the stack: the piles gave those items up for good, so six
// sessions on one folder that each end with a loaded back still leave the shore enough to
// finish it.
TEST_F(AutoplayTest, SixQuitsWhileCarryingStillLeaveTheShoreFinishable) {
  for (int session = 0; session < 6; ++session) {
    SCOPED_TRACE("session " + std::to_string(session + 1));
    Autoplay& bot = Play();
    const auto* carried = Find("Player")->GetComponentInChildren<PlayerInventory>();
    ASSERT_NE(carried, nullptr);
    // Fifteen seconds of play, then on until something is on the back.
    const int64_t start = engine::Time::FrameCount();
    PlayUntil(bot, [&] {
      return (engine::Time::FrameCount() - start > 60 * 15 && carried->ResourceCount() > 0) ||
             Island() >= 1;
    });
    ASSERT_EQ(Island(), 0) << "the shore was finished before the sixth quit";
    ASSERT_GT(carried->ResourceCount(), 0);
    Engine().SetApplicationPaused(true);
    RestartProcess();
    engine::Analytics::Current().Initialize();
  }
  Autoplay& bot = Play();
  const int64_t start = engine::Time::FrameCount();
  PlayUntil(bot, [&] { return Island() >= 1; });
  std::cout << "the shore took " << engine::Time::FrameCount() - start << " more frames\n";
  ASSERT_EQ(Island(), 1) << bot.Summary() << bot.WhereStuck();
  EXPECT_EQ(StateOf("HutPlot"), UnlockState::Open);
}

// A level that never shows its main screen (it failed to load) ends the bot's run instead of
// leaving it waiting for ever.
TEST_F(AutoplayTest, GivesUpWhenTheLevelNeverShows) {
  Autoplay& bot = Scene().CreateObject("Autoplay").AddComponent<Autoplay>();
  StepUntil([&] { return bot.GaveUp(); }, 60 * 120);
  ASSERT_TRUE(bot.GaveUp());
  EXPECT_EQ(bot.WhereStuck(), "the level's main screen never showed\n");
  EXPECT_EQ(bot.StartIsland(), -1);
}

}  // namespace
