/*
 * Plays the start-up and checks the loading bar in two ways, through the fill amount its Image
 * holds and through pixels read from an offscreen picture. A FlowProbe created before Start
 * records the progress sent, and its last value is what the bar must match.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

class LoadingBarTest : public FlowScene {};

// The title screen's bar fills as the loading stages go by and is full when the island shows.
TEST_F(LoadingBarTest, TheTitleScreensBarFollowsTheLoadingProgress) {
  FlowProbe probe;
  Start();
  StepUntil([&] { return Find("LoadingBar") != nullptr; }, 30);
  // The bar's first child holds the fill image. The reference is used until the load ends, so the
  // bar must live that long.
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

// Drawn: at about half way the bar's green fill covers its left half and not its right.
TEST_F(LoadingBarTest, TheBarDrawsItsFillUpToTheProgress) {
  OffscreenShot shot;
  std::string error;
  ASSERT_TRUE(shot.Open({540, 960}, error)) << error;
  FlowProbe probe;
  Start();
  shot.Draw();
  StepUntil([&] { return !probe.progress.empty() && probe.progress.back() >= 0.5f; }, 120);
  Step(1);
  ASSERT_TRUE(shot.Read("loading-half"));
  // Taken after the extra frame, so a wait that ended at 0.5 may give 0.6 here, which puts the two
  // near samples at 0.52 and 0.68.
  const float progress = probe.progress.back();
  ASSERT_LT(progress, 0.7f);
  const engine::Rect bar = Find("LoadingBar")->GetComponent<engine::RectTransform>()->WorldRect();
  // `along` is a fraction of the bar's width, sampled at mid height. (100, 160, 90) counts as
  // green; (130, 160, 90) does not, as 160 is not above 170.
  const auto green = [&](float along) {
    const glm::ivec3 c = shot.Pixel({static_cast<int>(bar.min.x + bar.size.x * along),
                                     static_cast<int>(bar.min.y + bar.size.y * 0.5f)});
    return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40;
  };
  EXPECT_TRUE(green(0.1f));
  EXPECT_TRUE(green(progress - 0.08f));
  EXPECT_FALSE(green(progress + 0.08f));
  EXPECT_FALSE(green(0.95f));
}

}  // namespace
