#include <gtest/gtest.h>

#include <iostream>

#include "app/bot/Autoplay.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "flow/FlowScene.h"

namespace {

// The bot plays the real level from a new game, with the stick and the buttons only, as the
// proof that the chain can be finished end to end.
class AutoplayTest : public FlowScene {
 protected:
  // Twenty minutes of game time: far more than the chain's two islands take.
  static constexpr int kFrameLimit = 60 * 60 * 20;

  // Pay-in delays and machine cycles run on the wall clock, which a headless run outpaces.
  AutoplayTest() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~AutoplayTest() override { engine::Time::SetWallClock(nullptr); }

  Autoplay& Play() {
    LoadIsland("Archipelago");
    return Scene().CreateObject("Autoplay").AddComponent<Autoplay>();
  }
};

// From a new game the bot finishes the shore and then the grove; a failure prints where it got
// stuck.
TEST_F(AutoplayTest, FinishesBothIslandsFromANewGame) {
  Autoplay& bot = Play();
  StepUntil([&] { return bot.ChainComplete() || bot.GaveUp(); }, kFrameLimit);
  std::cout << bot.Summary();
  ASSERT_TRUE(bot.ChainComplete()) << bot.WhereStuck();
  ASSERT_EQ(bot.Islands().size(), 2u);
  const Autoplay::IslandRun& shore = bot.Islands()[0];
  EXPECT_TRUE(shore.finished);
  EXPECT_FALSE(shore.finishedBefore);
  EXPECT_GT(shore.walked, 20.0f) << "the shore was finished without walking it";
  EXPECT_GT(shore.carried, 20) << "the shore's trash goes on the character's back";
  EXPECT_TRUE(bot.Islands()[1].finished);
  EXPECT_GT(bot.Islands()[1].earned, 10) << "the grove's trees and rocks were worked";

  // The next start replays both islands from the saved states while it loads.
  RestartProcess();
  Autoplay& again = Play();
  StepUntil([&] { return again.ChainComplete() || again.GaveUp(); }, 600);
  ASSERT_TRUE(again.ChainComplete()) << again.WhereStuck();
  for (const Autoplay::IslandRun& island : again.Islands())
    EXPECT_TRUE(island.finishedBefore) << "finished again at once, not played again";
}

}  // namespace
