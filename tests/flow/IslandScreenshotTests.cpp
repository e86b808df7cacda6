#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Utils/GempWrapper.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

// The first island as the player sees it: loaded headless, then one frame drawn by the GLES
// backend on an offscreen window and read back.
class IslandScreenshotTest : public FlowScene {
 protected:
  static constexpr glm::ivec2 kScreen{540, 960};

  void LoadAndDraw() {
    std::string error;
    ASSERT_TRUE(shot_.Open(kScreen, error)) << error;
    Start();
    Step(kLoadedFrames);
    ASSERT_TRUE(Shown("MainScreen"));
    GempWrapper::SetText(GEMP::Entity::UIResourceCount, "125", kCurrencyCounter);
    shot_.Draw();
    Step(1);
    ASSERT_TRUE(shot_.Read("island"));
  }
  glm::ivec3 Pixel(glm::ivec2 at) const { return shot_.Pixel(at); }
  static glm::ivec2 OnScreen(glm::vec3 world) {
    const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    EXPECT_GT(screen.z, 0.0f) << "in front of the camera";
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  }
  static bool Bright(glm::ivec3 c) { return std::min({c.r, c.g, c.b}) > 200; }

  static constexpr int32_t kCurrencyCounter = 1;
  OffscreenShot shot_;
};

TEST_F(IslandScreenshotTest, ShowsTheGroundTheCharacterWhereTheCameraPutsItAndTheCounters) {
  LoadAndDraw();
  const glm::vec3 player = Find("Player")->GetTransform().Position();

  // Grass a few steps to the side of the character, out of its shadow and clear of the panel.
  const glm::ivec3 grass = Pixel(OnScreen(player + glm::vec3(2.5f, 0.0f, -2.5f)));
  EXPECT_GT(grass.g, grass.r + 40) << "green ground";
  EXPECT_GT(grass.g, grass.b + 40);

  // The blue shirt at the middle of the body, where the camera projects it.
  const glm::ivec3 body = Pixel(OnScreen(player + glm::vec3(0.0f, 1.05f, 0.0f)));
  EXPECT_GT(body.b, body.r + 60) << "blue shirt";
  EXPECT_GT(body.b, body.g + 20);

  // The coin counter's "125": white ink inside its rectangle, as wide as the font lays it out,
  // against the rectangle's left edge, beside the icon, where the counter aligns it.
  engine::SceneObject& counter =
      Find("ResourceCount_CURRENCY")->GetTransform().GetChild(1)->GetSceneObject();
  ASSERT_EQ(counter.GetComponent<engine::Text>()->GetText(), "125");
  const engine::Rect rect = counter.GetComponent<engine::RectTransform>()->WorldRect();
  std::optional<int> inkLeft;
  std::optional<int> inkRight;
  for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.Max().x); ++x)
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.Max().y); ++y)
      if (Bright(Pixel({x, y}))) {
        inkLeft = std::min(inkLeft.value_or(x), x);
        inkRight = std::max(inkRight.value_or(x), x);
      }
  ASSERT_TRUE(inkLeft && inkRight) << "no text drawn in the counter";
  const float scale = counter.GetComponentInParent<engine::Canvas>()->ScaleFactor();
  const int pixelSize = engine::Font::PixelSizeFor(
      static_cast<float>(counter.GetComponent<engine::Text>()->FontSize()), scale);
  auto font = Assets().Load<engine::Font>(std::string(engine::Font::kDefaultName));
  ASSERT_NE(font, nullptr);
  // Ink stops short of the advance by the outer glyphs' side bearings, but spans more than two
  // of the three digits.
  const int ink = *inkRight - *inkLeft + 1;
  EXPECT_LE(ink, font->Measure("125", pixelSize));
  EXPECT_GT(ink, font->Measure("12", pixelSize));
  EXPECT_NEAR(*inkLeft, rect.min.x, 4.0f);
}

// A price plate in the world never shows over or through the screen's interface: one put half
// under the coin counter leaves the counter's pixels as they were, and shows below it.
TEST_F(IslandScreenshotTest, APricePlateGoesUnderTheCountersNotOverThem) {
  LoadAndDraw();
  const engine::Rect counter =
      Find("ResourceCounters")->GetComponent<engine::RectTransform>()->WorldRect();
  const auto pixels = [&](const engine::Rect& rect) {
    std::vector<glm::ivec3> found;
    for (int x = static_cast<int>(rect.min.x) + 1; x < static_cast<int>(rect.Max().x) - 1; x += 2)
      for (int y = static_cast<int>(rect.min.y) + 1; y < static_cast<int>(rect.Max().y) - 1; y += 2)
        found.push_back(Pixel({x, y}));
    return found;
  };
  const std::vector<glm::ivec3> before = pixels(counter);
  const engine::Rect below{{counter.min.x, counter.min.y - 14.0f}, {counter.size.x, 12.0f}};
  const std::vector<glm::ivec3> belowBefore = pixels(below);

  // The hut's plate, moved so that its slot's lower edge is a little below the counter's: the
  // slot straddles the counter's edge.
  engine::SceneObject& plate =
      Find("HutPlot")->GetComponentInChildren<engine::Canvas>()->GetSceneObject();
  const engine::Transform& slot = *plate.GetTransform().GetChild(0);
  const engine::Camera& camera = *engine::Camera::Main();
  // Nearer than where it stands, well above the ground there.
  const float depth = camera.WorldToScreenPoint(plate.GetTransform().Position()).z * 0.5f;
  const glm::vec3 slotEdge = camera.ScreenToWorldPoint(
      {counter.min.x + counter.size.x * 0.5f, counter.min.y - 15.0f, depth});
  plate.GetTransform().SetPosition(plate.GetTransform().Position() + slotEdge - slot.Position());
  Step(1);
  ASSERT_TRUE(shot_.Read("plate-under-counter"));

  int changed = 0;
  const std::vector<glm::ivec3> after = pixels(counter);
  for (size_t i = 0; i < after.size(); ++i)
    if (glm::any(glm::greaterThan(glm::abs(after[i] - before[i]), glm::ivec3(12)))) ++changed;
  EXPECT_EQ(changed, 0) << "of " << after.size() << " counter pixels, the plate showed in these";
  int shownBelow = 0;
  const std::vector<glm::ivec3> belowAfter = pixels(below);
  for (size_t i = 0; i < belowAfter.size(); ++i)
    if (glm::any(glm::greaterThan(glm::abs(belowAfter[i] - belowBefore[i]), glm::ivec3(12))))
      ++shownBelow;
  EXPECT_GT(shownBelow, static_cast<int>(belowAfter.size()) / 4) << "the plate is drawn there";
}

}  // namespace
