#include <gtest/gtest.h>

#include "Scripts/Components/Storage/StorageBase.h"
#include "flow/FlowScene.h"

namespace {

// The real tutorial island, left alone after loading: its trays' triggers stand next to the
// garbage piles and on the ground, and none of that is a visitor.
class StandingTriggersTest : public FlowScene {};

TEST_F(StandingTriggersTest, TraysBesideThePilesOfTheTutorialIslandTakeNothingWhileNobodyComes) {
  Start();
  Step(kLoadedFrames);
  const char* trays[] = {"TrayPlastic", "TrayMetal", "TrayWood", "TrayOrganic"};
  for (const char* name : trays) {
    SCOPED_TRACE(name);
    ASSERT_NE(Find(name), nullptr);
    EXPECT_TRUE(Find(name)->GetComponent<StorageBase>()->IsEmpty());
  }
  const int32_t pile = Find("PilePlastic")->GetComponent<StorageBase>()->ResourceCount();
  EXPECT_GT(pile, 0);
  Step(180);
  for (const char* name : trays) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Find(name)->GetComponent<StorageBase>()->IsEmpty());
  }
  EXPECT_EQ(Find("PilePlastic")->GetComponent<StorageBase>()->ResourceCount(), pile);
}

}  // namespace
