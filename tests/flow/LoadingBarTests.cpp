#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "flow/FlowScene.h"

namespace {

class LoadingBarTest : public FlowScene {};

// The title screen's bar fills as the loading stages go by and is full when the island shows.
TEST_F(LoadingBarTest, TheTitleScreensBarFollowsTheLoadingProgress) {
  FlowProbe probe;
  Start();
  StepUntil([&] { return Find("LoadingBar") != nullptr; }, 30);
  const engine::Image& fill = *Find("LoadingBar")
                                   ->GetTransform()
                                   .GetChild(0)
                                   ->GetSceneObject()
                                   .GetComponent<engine::Image>();
  EXPECT_EQ(fill.FillAmount(), 0.0f) << "empty before the stages begin";
  StepUntil([&] { return !probe.progress.empty() && probe.progress.back() >= 0.5f; }, 120);
  EXPECT_FLOAT_EQ(fill.FillAmount(), probe.progress.back()) << "about half way";
  EXPECT_LT(fill.FillAmount(), 1.0f);
  StepUntil([&] { return Shown("MainScreen"); }, kLoadedFrames);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
}

}  // namespace
