/*
 * Checks that the tutorial stage moves on only when a progress record exists and its tutorial
 * level is 0.
 */
#include <gtest/gtest.h>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/TutorialManager.h"
#include "flow/FlowScene.h"

namespace {

class TutorialManagerTest : public FlowScene {};

TEST_F(TutorialManagerTest, StagesAdvanceOnlyOnTheTutorialIsland) {
  EXPECT_FALSE(TutorialManager::NextTutorialStage()) << "no progress record yet";
  DataManager::Init();
  PlayerPrefsDataObject& save = *DataManager::PlayerData();
  struct Case {
    int32_t tutorialLevel;
    bool advances;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.tutorialLevel);
    save.TutorialLevel = c.tutorialLevel;
    // Set again for each case, since the first one leaves 5 behind: level 0 goes from 4 to 5,
    // levels 1 and -1 stay at 4.
    save.TutorialStage = 4;
    EXPECT_EQ(GameManager::IsTutorialLevel(), c.advances);
    EXPECT_EQ(TutorialManager::NextTutorialStage(), c.advances);
    EXPECT_EQ(save.TutorialStage, c.advances ? 5 : 4);
  }
}

}  // namespace
