#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/Utils/GempWrapper.h"
#include "UI/GameScreenFixture.h"
#include "engine/platform/Window.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "support/OffscreenShot.h"

namespace {

// The game screen drawn by the GLES backend on an offscreen window and read back.
class GameScreenShotTest : public GameScreenFixture {
 protected:
  void Open(glm::ivec2 size) {
    std::string error;
    ASSERT_TRUE(shot_.Open(size, error)) << error;
    shot_.Draw();
  }
  void Draw(const std::string& name) {
    Step(1);
    ASSERT_TRUE(shot_.Read(name));
  }
  glm::ivec3 Pixel(glm::ivec2 at) const { return shot_.Pixel(at); }
  engine::Rect RectOf(const engine::SceneObject& object) const {
    return object.GetComponent<engine::RectTransform>()->WorldRect();
  }
  // Columns of white ink inside a rectangle: the digits' width.
  int InkWidth(const engine::Rect& rect) const {
    const glm::ivec2 size = shot_.Size();
    int left = size.x, right = -1;
    for (int x = std::max(0, static_cast<int>(rect.min.x));
         x < std::min(size.x, static_cast<int>(rect.Max().x)); ++x)
      for (int y = std::max(0, static_cast<int>(rect.min.y));
           y < std::min(size.y, static_cast<int>(rect.Max().y)); ++y) {
        const glm::ivec3 c = Pixel({x, y});
        if (std::min({c.r, c.g, c.b}) > 200) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    return right < left ? 0 : right - left + 1;
  }

  OffscreenShot shot_;
};

TEST_F(GameScreenShotTest, TheCoinCounterDrawsTheSavedCoinsWithItsIconAndFollowsTheLedger) {
  const int32_t held = ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, false);
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 10 - held, false);
  ASSERT_TRUE(DataManager::SavePlayerPrefs());
  RestartProcess();
  ASSERT_TRUE(DataManager::Init());
  ResourceManager::Init();
  Open({540, 960});
  LoadScreen();
  Draw("coins-10");
  engine::SceneObject& row = *Find("ResourceCount_CURRENCY");
  engine::SceneObject& amount = row.GetTransform().GetChild(1)->GetSceneObject();
  EXPECT_EQ(TextOf("ResourceCount_CURRENCY"), "10");
  const int ten = InkWidth(RectOf(amount));
  EXPECT_GT(ten, 10) << "the digits are drawn";
  // The coin icon is gold: red and green well above blue at its centre.
  const engine::Rect icon = RectOf(row.GetTransform().GetChild(0)->GetSceneObject());
  const glm::ivec3 gold = Pixel(glm::ivec2(icon.min + icon.size * 0.5f));
  EXPECT_GT(gold.r, gold.b + 80);
  EXPECT_GT(gold.g, gold.b + 40);

  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 5, false);
  Step(30);  // the pulse settles
  Draw("coins-15");
  EXPECT_EQ(TextOf("ResourceCount_CURRENCY"), "15");
  EXPECT_GT(InkWidth(RectOf(amount)), 0);
  EXPECT_FALSE(Shown("ResourceCount_WOOD")) << "no row for a kind not held";
}

TEST_F(GameScreenShotTest, TheGearOpensTheSettingsPanel) {
  Open({540, 960});
  LoadScreen();
  engine::PointerEvents::Click(*Find("SettingsButton"), {0, 0});
  Draw("settings");
  ASSERT_TRUE(Shown("SettingsPanel"));
  // Each switch is drawn in its on colour, green, across the middle of the screen.
  for (const char* toggle : {"Music", "Sounds", "Vibration"}) {
    const engine::Rect rect = RectOf(*Find(toggle));
    const glm::ivec3 c = Pixel(glm::ivec2(rect.min.x + 12, rect.min.y + 12));
    EXPECT_GT(c.g, c.r + 40) << toggle;
    EXPECT_GT(c.g, c.b + 40) << toggle;
    EXPECT_GT(InkWidth(rect), 100) << toggle << ": its caption";
  }
}

// The fail and end screens' buttons are drawn green with their captions, not as blank squares.
TEST_F(GameScreenShotTest, TheFailAndEndScreensDrawTheirButtons) {
  Open({540, 960});
  LoadScreen();
  GempWrapper::SetActive(GEMP::Entity::UIMainScreen, false, -1);
  for (const auto& [screen, buttons] :
       {std::pair{GEMP::Entity::UIFailScreen, std::vector<std::string>{"Continue", "Restart"}},
        std::pair{GEMP::Entity::UIEndScreen, std::vector<std::string>{"NextLevel"}}}) {
    GempWrapper::SetActive(screen, true, -1);
    Draw(buttons.front());
    for (const std::string& button : buttons) {
      const engine::Rect rect = RectOf(*Find(button));
      const glm::ivec3 c = Pixel(glm::ivec2(rect.min.x + 12, rect.min.y + 12));
      EXPECT_GT(c.g, c.r + 40) << button;
      EXPECT_GT(c.g, c.b + 40) << button;
      EXPECT_GT(InkWidth(rect), 60) << button << ": its caption";
    }
    GempWrapper::SetActive(screen, false, -1);
  }
}

// Every element of the main screen inside the screen, with every counter and every panel
// shown, and the stick clear of the counters and the panels.
TEST_F(GameScreenShotTest, NothingIsClippedOnPhonesOrOnADesktopWindow) {
  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(300, 900), glm::ivec2(1920, 1080)}) {
    const std::string name = std::to_string(size.x).append("x").append(std::to_string(size.y));
    SCOPED_TRACE(name);
    Open(size);
    for (const engine::EnumEntry& kind : EnumEntries(ResourceType{}))
      ResourceManager::AddResourceByType(static_cast<ResourceType>(kind.value), 1500, false);
    engine::SceneObject& screen = LoadScreen();
    GempWrapper::SetActive(GEMP::Entity::UIEntityUpgradeEquipmentPanel, true);
    Draw(name);
    const engine::Rect stick = RectOf(*Find("Joystick"));
    for (const char* other :
         {"ResourceCounters", "UIEntityUpgradeEquipmentPanel", "SettingsButton"}) {
      const engine::Rect rect = RectOf(*Find(other));
      const bool apart = rect.Max().x <= stick.min.x || stick.Max().x <= rect.min.x ||
                         rect.Max().y <= stick.min.y || stick.Max().y <= rect.min.y;
      EXPECT_TRUE(apart) << other << " under the stick";
    }
    for (auto* rect : Find("MainScreen")->GetComponentsInChildren<engine::RectTransform>()) {
      const engine::Rect r = rect->WorldRect();
      const std::string& element = rect->GetSceneObject().Name();
      EXPECT_GE(r.min.x, -0.5f) << element;
      EXPECT_GE(r.min.y, -0.5f) << element;
      EXPECT_LE(r.Max().x, static_cast<float>(size.x) + 0.5f) << element;
      EXPECT_LE(r.Max().y, static_cast<float>(size.y) + 0.5f) << element;
    }
    // The counters' panel is drawn at the top left (its dark backing over the clear colour).
    EXPECT_GT(InkWidth(RectOf(*Find("ResourceCounters"))), 0) << "counter digits drawn";
    shot_.Close();
    Scene().Destroy(screen);
    Step(1);
  }
}

}  // namespace
