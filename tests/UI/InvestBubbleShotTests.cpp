#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>

#include "Scripts/UI/InvestBubbleUI.h"
#include "UI/Bubbles/BubbleFixture.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/OffscreenShot.h"

namespace {

using R = ResourceType;

// A plot on grass owing 3 WOOD and 2 GLASS with its bubble above it, seen from where the game's
// camera follows the character, drawn by the GLES backend on an offscreen window and read back.
// With SALTMERE_SHOTS set to a folder the picture is also written there to be looked at.
class InvestBubbleShotTest : public BubbleFixture {
 protected:
  static constexpr glm::ivec2 kScreen{540, 960};

  void LoadAndDraw() {
    std::string error;
    ASSERT_TRUE(shot_.Open(kScreen, error)) << error;
    engine::SceneObject& scene = Load(R"({"name": "Shore", "children": [
        {"name": "Sun", "transform": {"rotation": [50, -30, 0]}, "components": [{"type": "Light"}]},
        {"template": "IslandGround", "name": "Ground"},
        {"name": "Camera", "components": [{"type": "Camera", "fields": {
          "isMain": true, "fieldOfView": 40}}]},
        {"name": "Plot", "components": [
          {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "plot1",
            "State": "Unlocked"}}},
          {"type": "InvestEntityData", "id": "invest", "fields": {
            "InvestedEntityData": {"ref": "state"},
            "Data": {"RemainingInvestList": [{"Type": "WOOD", "Count": 3},
                                             {"Type": "GLASS", "Count": 2}]}}}],
         "children": [
          {"name": "Pad", "transform": {"position": [0, 0.05, 0], "scale": [3, 0.1, 3]},
           "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cube",
             "material": "Sand"}}]},
          {"template": "InvestBubble", "name": "Bubble",
           "transform": {"position": [0, 2.2, 0]},
           "fields": {"InvestBubbleUI": {"_invest": {"ref": "invest"}}}}]}]})");
    // Where the character's camera rig puts the camera: up and behind, looking down at it.
    engine::Transform& camera = Find("Camera")->GetTransform();
    const glm::vec3 target(0.0f, 1.0f, 0.0f);
    camera.SetPosition(target + glm::vec3(-8.0f, 11.0f, -8.0f));
    camera.SetRotation(engine::LookRotation(glm::normalize(target - camera.Position())));
    bubble_ = scene.GetComponentInChildren<InvestBubbleUI>();
    ASSERT_NE(bubble_, nullptr);

    shot_.Draw();
    Step(2);
    ASSERT_TRUE(shot_.Read("invest-bubble"));
  }

  glm::ivec3 Pixel(glm::ivec2 at) const { return shot_.Pixel(at); }
  // The screen pixels an element of the world-space bubble covers.
  static engine::Rect OnScreen(const engine::SceneObject& element) {
    const engine::Rect local = element.GetComponent<engine::RectTransform>()->GetRect();
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec2 corner : {local.min, local.Max(), glm::vec2(local.min.x, local.Max().y),
                                   glm::vec2(local.Max().x, local.min.y)}) {
      const glm::vec3 world = element.GetTransform().TransformPoint(glm::vec3(corner, 0.0f));
      const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
      EXPECT_GT(screen.z, 0.0f) << "in front of the camera";
      low = glm::min(low, glm::vec2(screen));
      high = glm::max(high, glm::vec2(screen));
    }
    return {low, high - low};
  }
  // How many pixels of the rectangle match.
  template <class Match>
  int Count(const engine::Rect& rect, Match match) const {
    int count = 0;
    for (int x = std::max(0, static_cast<int>(rect.min.x));
         x < std::min(kScreen.x, static_cast<int>(rect.Max().x)); ++x)
      for (int y = std::max(0, static_cast<int>(rect.min.y));
           y < std::min(kScreen.y, static_cast<int>(rect.Max().y)); ++y)
        count += match(Pixel({x, y})) ? 1 : 0;
    return count;
  }
  engine::SceneObject& CountOf(size_t slot) const {
    return bubble_->NeedResourceTextList[slot]->GetSceneObject();
  }
  engine::SceneObject& IconOf(size_t slot) const {
    return bubble_->NeedResourceImageList[slot]->GetSceneObject();
  }

  static bool White(glm::ivec3 c) { return std::min({c.r, c.g, c.b}) > 200; }
  static bool Red(glm::ivec3 c) { return c.r > 200 && c.g < 110 && c.b < 110; }
  // The slots' dark backing.
  static bool Panel(glm::ivec3 c) { return std::max({c.r, c.g, c.b}) < 100; }

  OffscreenShot shot_;
  InvestBubbleUI* bubble_ = nullptr;
};

TEST_F(InvestBubbleShotTest, ABubbleOverAPlotShowsWhatIsOwedWhiteWhenHeldRedWhenNot) {
  Hold(R::WOOD, 5);
  Hold(R::GLASS, 0);
  LoadAndDraw();

  const engine::Rect wood = OnScreen(CountOf(0));
  const engine::Rect glass = OnScreen(CountOf(1));
  // Readable from the game's camera: a digit's box is a few dozen pixels, not a smudge.
  EXPECT_GT(wood.Height(), 24.0f);
  EXPECT_GT(glass.min.y, wood.Max().y - 2.0f) << "the second kind stands above the first";

  EXPECT_GT(Count(wood, White), 30) << "the 3 wood the player holds, in white";
  EXPECT_EQ(Count(wood, Red), 0);
  EXPECT_GT(Count(glass, Red), 30) << "the 2 glass the player lacks, in red";
  EXPECT_EQ(Count(glass, White), 0);

  // Each slot sits on its dark backing beside the kind's icon: the log's brown, the bottle's
  // green.
  const engine::Rect slot0 = OnScreen(*bubble_->NeedResourceParenList[0]);
  EXPECT_GT(Count(slot0, Panel), slot0.Width() * slot0.Height() / 4);
  EXPECT_GT(Count(OnScreen(IconOf(0)),
                  [](glm::ivec3 c) { return c.r > c.b + 40 && c.r > 90 && c.g < c.r; }),
            40)
      << "wood brown";
  EXPECT_GT(Count(OnScreen(IconOf(1)), [](glm::ivec3 c) { return c.g > c.r + 30 && c.g > 90; }), 40)
      << "bottle green";

  // The third slot is hidden; where it would stand, one step further up, the bubble says what
  // it is for, in white on its backing, and nothing stands above that.
  const engine::Rect slot1 = OnScreen(*bubble_->NeedResourceParenList[1]);
  const engine::Rect spare{slot1.min + (slot1.min - slot0.min), slot1.size};
  ASSERT_NE(bubble_->Title.Get(), nullptr);
  EXPECT_EQ(bubble_->Title->GetText(), "Plot");
  const engine::Rect title = OnScreen(bubble_->Title->GetSceneObject());
  EXPECT_NEAR(title.min.y, spare.min.y, 3.0f) << "just above the shown slots";
  EXPECT_GT(Count(title, White), 30) << "the name drawn";
  const engine::Rect above{spare.min + (slot1.min - slot0.min), slot1.size};
  EXPECT_LT(Count(above, Panel), above.Width() * above.Height() / 20);
}

}  // namespace
