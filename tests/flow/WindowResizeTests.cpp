#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/FlowScene.h"

namespace {

class WindowResizeTest : public FlowScene {
 protected:
  engine::Rect OnScreen(std::string_view name) const {
    return Find(name)->GetComponent<engine::RectTransform>()->WorldRect();
  }
};

// A phone turned on its side, or a desktop window dragged wider: the counters stay in the top
// left corner, in the sizes of the new screen, and the stick leaves the bottom centre, where
// the character would stand behind it, for the bottom right corner.
TEST_F(WindowResizeTest, TheGameScreenLaysOutAgainForTheNewSize) {
  engine::Screen::Current().SetSize(540, 960);
  Start();
  Step(kLoadedFrames);
  engine::Screen::Current().SetSize(1000, 600);
  Step(1);

  const float scale = Find("GameScreen")->GetComponent<engine::Canvas>()->ScaleFactor();
  const engine::Rect counters = OnScreen("ResourceCounters");
  EXPECT_NEAR(counters.min.x, 24.0f * scale, 1e-3f);
  EXPECT_NEAR(counters.Max().y, 600.0f - 48.0f * scale, 1e-3f);
  const glm::vec2 stick = OnScreen("Joystick").min + OnScreen("Joystick").size * 0.5f;
  EXPECT_NEAR(stick.x, 1000.0f - 260.0f * scale, 1e-3f);
  EXPECT_NEAR(stick.y, 260.0f * scale, 1e-3f);
  EXPECT_NEAR(OnScreen("GameScreen").size.x, 1000.0f, 1e-3f) << "the screen's own rectangle";
  engine::Screen::Current().SetSize(540, 960);
  Step(1);
  const glm::vec2 upright = OnScreen("Joystick").min + OnScreen("Joystick").size * 0.5f;
  EXPECT_NEAR(upright.x, 270.0f, 1e-3f) << "back at the bottom centre once upright again";
  EXPECT_NEAR(upright.y, 330.0f * 0.5f, 1e-3f);
}

}  // namespace
