/*
 * Draws the game screen into an offscreen window, reads the pixels back and checks what a player
 * would see: ink, colours, overlaps and texts that fit. A test opens the window, loads the screen,
 * changes something through the bus or the ledger, and calls Draw before it samples. World
 * rectangles from the layout serve directly as pixel coordinates. The later tests go through
 * window sizes and the enumerations' values, so that long names and large counts are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/Utils/GempWrapper.h"
#include "UI/GameScreenFixture.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/OffscreenShot.h"

namespace {

// Rectangles overlap only if they share more than half a pixel on both axes, so boxes that merely
// touch or differ by rounding pass. With one ending at 100, a neighbour starting at 99.6 is clear
// of it (100.1 is not below 100), while one starting at 99 is not (99.5 is).
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kSlack = 0.5f;
  return a.min.x + kSlack < b.Max().x && b.min.x + kSlack < a.Max().x &&
         a.min.y + kSlack < b.Max().y && b.min.y + kSlack < a.Max().y;
}

template <class Enum>
std::vector<Enum> AllOf() {
  std::vector<Enum> values;
  // The Enum{} argument only selects the table by its type; its value does not matter. Entries
  // added to the enumeration later are covered without a change here.
  for (const engine::EnumEntry& entry : EnumEntries(Enum{}))
    values.push_back(static_cast<Enum>(entry.value));
  return values;
}

template <class Enum>
std::string NameOf(Enum value) {
  return std::string(engine::FindEnumName(EnumEntries(value), static_cast<int64_t>(value)));
}

// The game screen drawn by the GLES backend on an offscreen window and read back.
class GameScreenShotTest : public GameScreenFixture {
 protected:
  void Open(glm::ivec2 size) {
    std::string error;
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(shot_.Open(size, error)) << error;
    shot_.Draw();
  }
  void Draw(const std::string& name) {
    // The frame comes before the read-back, so that changes made since the last frame are in the
    // picture.
    Step(1);
    ASSERT_TRUE(shot_.Read(name));
  }
  glm::ivec3 Pixel(glm::ivec2 at) const { return shot_.Pixel(at); }
  engine::Rect RectOf(const engine::SceneObject& object) const {
    return object.GetComponent<engine::RectTransform>()->WorldRect();
  }
  // Columns of white ink inside a rectangle: the digits' width.
  int InkWidth(const engine::Rect& rect) const {
    // The result is the span from the first to the last white column, gaps between digits
    // included. The starting values describe an empty span, so a rectangle without ink gives 0,
    // and a single white column at 40 gives 40 - 40 + 1 = 1. The loops are clamped to the window
    // because a rectangle may reach beyond it.
    const glm::ivec2 size = shot_.Size();
    int left = size.x, right = -1;
    for (int x = std::max(0, static_cast<int>(rect.min.x));
         x < std::min(size.x, static_cast<int>(rect.Max().x)); ++x)
      for (int y = std::max(0, static_cast<int>(rect.min.y));
           y < std::min(size.y, static_cast<int>(rect.Max().y)); ++y) {
        const glm::ivec3 c = Pixel({x, y});
        // The darkest channel decides, so only near-white counts: (250, 210, 60) is bright, but
        // its 60 rules it out. This keeps coloured icons and green buttons from passing for text.
        if (std::min({c.r, c.g, c.b}) > 200) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    return right < left ? 0 : right - left + 1;
  }

  // One window per test as a rule; the test over several sizes closes it and opens it again on
  // each pass.
  OffscreenShot shot_;
};

TEST_F(GameScreenShotTest, TheCoinCounterDrawsTheSavedCoinsWithItsIconAndFollowsTheLedger) {
  const int32_t held = ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, false);
  // Brings the coins to exactly 10, whatever was held.
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 10 - held, false);
  ASSERT_TRUE(DataManager::SavePlayerPrefs());
  // After the restart the 10 can come only from what SavePlayerPrefs stored. DataManager is
  // initialised before ResourceManager, so the ledger starts on loaded data.
  RestartProcess();
  ASSERT_TRUE(DataManager::Init());
  ResourceManager::Init();
  Open({540, 960});
  LoadScreen();
  Draw("coins-10");
  // A counter row is named after its kind; its first child is the icon and its second the amount.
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

  // No message is sent to the screen here: the counter has to follow the ledger, from 10 to 15, by
  // itself.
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
    // Sampled 12 pixels in from the corner, not at the centre, where the white caption could be
    // hit instead of the switch's own colour.
    const glm::ivec3 c = Pixel(glm::ivec2(rect.min.x + 12, rect.min.y + 12));
    // Green has to lead both other channels by more than 40: (60, 160, 70) passes and a grey (120,
    // 120, 120) does not, with no exact shade fixed.
    EXPECT_GT(c.g, c.r + 40) << toggle;
    EXPECT_GT(c.g, c.b + 40) << toggle;
    EXPECT_GT(InkWidth(rect), 100) << toggle << ": its caption";
  }
}

// The fail and end screens' buttons are drawn green with their captions, not as blank squares.
TEST_F(GameScreenShotTest, TheFailAndEndScreensDrawTheirButtons) {
  Open({540, 960});
  LoadScreen();
  // The main screen goes off first so that the sampled pixels belong to the fail or end screen.
  GempWrapper::SetActive(GEMP::Entity::UIMainScreen, false, -1);
  for (const auto& [screen, buttons] :
       {std::pair{GEMP::Entity::UIFailScreen, std::vector<std::string>{"Continue", "Restart"}},
        std::pair{GEMP::Entity::UIEndScreen, std::vector<std::string>{"NextLevel"}}}) {
    GempWrapper::SetActive(screen, true, -1);
    // Each screen's picture is named after its first button, "Continue" and "NextLevel".
    Draw(buttons.front());
    for (const std::string& button : buttons) {
      const engine::Rect rect = RectOf(*Find(button));
      const glm::ivec3 c = Pixel(glm::ivec2(rect.min.x + 12, rect.min.y + 12));
      EXPECT_GT(c.g, c.r + 40) << button;
      EXPECT_GT(c.g, c.b + 40) << button;
      EXPECT_GT(InkWidth(rect), 60) << button << ": its caption";
    }
    // Switched off before the next pass, so that the fail screen's buttons cannot be taken for
    // those of the end screen.
    GempWrapper::SetActive(screen, false, -1);
  }
}

// The pick panel as drawn: a price the player cannot pay in red beside a grey button; once the
// ledger holds it, the price turns to the held colour and the button green.
TEST_F(GameScreenShotTest, ThePickPanelDrawsWhetherItsPriceCanBePaid) {
  Open({540, 960});
  // Adding the negated count leaves exactly 0 METAL, so the price of 12 is certain to be out of
  // reach.
  ResourceManager::AddResourceByType(
      ResourceType::METAL, -ResourceManager::GetResourceCountByType(ResourceType::METAL, false),
      false);
  LoadScreen();
  GEMP::Emit(ActivateEquipmentUpgradePanel_Message(
      true, std::make_shared<PlayerResourceType>(ResourceType::METAL, 12), EquipmentType::Pick, 1));
  Draw("pick-panel-short");
  engine::SceneObject& panel = *Find("UIEntityUpgradeEquipmentPanel");
  engine::SceneObject& button =
      panel.GetComponentInChildren<engine::Button>(true)->GetSceneObject();
  // Counts the matching pixels of a rectangle. Unlike InkWidth it does not clamp to the window, so
  // the rectangle has to lie inside it.
  const auto count = [&](const engine::Rect& rect, auto match) {
    int found = 0;
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.Max().x); ++x)
      for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.Max().y); ++y)
        found += match(Pixel({x, y})) ? 1 : 0;
    return found;
  };
  // Red must be strong and the other two weak, so white text such as (255, 255, 255) does not
  // count as red.
  const auto red = [](glm::ivec3 c) { return c.r > 180 && c.g < 110 && c.b < 110; };
  const auto green = [](glm::ivec3 c) { return c.g > c.r + 60 && c.g > c.b + 60; };
  const engine::Rect price = RectOf(*Find("Count"));
  // A minimum instead of an exact number, since how many pixels the digits cover depends on the
  // font and its blended edges.
  EXPECT_GT(count(price, red), 20) << "the 12 drawn red";
  EXPECT_EQ(count(RectOf(button), green), 0) << "a grey button";

  // Exactly the price is held now, which is enough. The panel stays open and gets no new message,
  // so both colours have to change through the ledger alone.
  ResourceManager::AddResourceByType(ResourceType::METAL, 12, false);
  Draw("pick-panel-payable");
  EXPECT_EQ(count(price, red), 0);
  // More than half of the area is asked for, because the caption covers part of it: a button of
  // 200 x 60 needs over 6000 of its 12000 pixels green.
  EXPECT_GT(count(RectOf(button), green), RectOf(button).size.x * RectOf(button).size.y / 2)
      << "a green button";
}

// Every element of the main screen inside the screen, with every counter and every panel
// shown, and the stick clear of the counters and the panels.
TEST_F(GameScreenShotTest, NothingIsClippedOnPhonesOrOnADesktopWindow) {
  // A usual phone, a very narrow one and a wide desktop window.
  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(300, 900), glm::ivec2(1920, 1080)}) {
    const std::string name = std::to_string(size.x).append("x").append(std::to_string(size.y));
    SCOPED_TRACE(name);
    // The window is opened before the screen is loaded, so each pass lays the screen out for its
    // own size.
    Open(size);
    // The amounts add up from pass to pass, 1500, 3000, 4500. That does no harm: what counts is
    // that each kind is held, since a kind not held has no counter row.
    for (const engine::EnumEntry& kind : EnumEntries(ResourceType{}))
      ResourceManager::AddResourceByType(static_cast<ResourceType>(kind.value), 1500, false);
    engine::SceneObject& screen = LoadScreen();
    GempWrapper::SetActive(GEMP::Entity::UIEntityUpgradeEquipmentPanel, true);
    Draw(name);
    const engine::Rect stick = RectOf(*Find("Joystick"));
    for (const char* other :
         {"ResourceCounters", "UIEntityUpgradeEquipmentPanel", "SettingsButton"}) {
      const engine::Rect rect = RectOf(*Find(other));
      // Two rectangles are apart if one ends before the other begins on either axis; touching
      // edges still count as apart.
      const bool apart = rect.Max().x <= stick.min.x || stick.Max().x <= rect.min.x ||
                         rect.Max().y <= stick.min.y || stick.Max().y <= rect.min.y;
      EXPECT_TRUE(apart) << other << " under the stick";
    }
    for (auto* rect : Find("MainScreen")->GetComponentsInChildren<engine::RectTransform>()) {
      const engine::Rect r = rect->WorldRect();
      const std::string& element = rect->GetSceneObject().Name();
      // Half a pixel of tolerance absorbs rounding in the layout.
      EXPECT_GE(r.min.x, -0.5f) << element;
      EXPECT_GE(r.min.y, -0.5f) << element;
      EXPECT_LE(r.Max().x, static_cast<float>(size.x) + 0.5f) << element;
      EXPECT_LE(r.Max().y, static_cast<float>(size.y) + 0.5f) << element;
    }
    // The counters' panel is drawn at the top left (its dark backing over the clear colour).
    EXPECT_GT(InkWidth(RectOf(*Find("ResourceCounters"))), 0) << "counter digits drawn";
    // The next pass makes another screen with the same object names, so the old one has to be gone
    // before Find looks for them. The frame after Destroy gives the removal time to take effect.
    shot_.Close();
    Scene().Destroy(screen);
    Step(1);
  }
}

// A panel's texts as drawn: each on one line inside its box, the boxes (a button's caption
// apart, which fills its button) inside the panel and clear of each other and of the buttons.
void ExpectTextsFit(const engine::SceneObject& panel) {
  const engine::Rect outline = panel.GetComponent<engine::RectTransform>()->WorldRect();
  std::vector<std::pair<std::string, engine::Rect>> boxes;
  // The buttons go into the list first, so the pairwise check at the end compares texts with
  // buttons as well as with each other.
  for (const engine::Button* button : panel.GetComponentsInChildren<engine::Button>())
    boxes.emplace_back(button->GetSceneObject().Name(),
                       button->GetComponent<engine::RectTransform>()->WorldRect());
  for (const engine::Text* text : panel.GetComponentsInChildren<engine::Text>()) {
    const engine::SceneObject& object = text->GetSceneObject();
    const std::string name = panel.Name() + "/" + object.Name() + " \"" + text->GetText() + "\"";
    // The layout exists only once the text has been drawn, so a caller must run a frame between
    // opening the panel and calling this.
    const engine::TextLayout* layout = text->DrawnLayout();
    ASSERT_NE(layout, nullptr) << name << " was not drawn";
    EXPECT_TRUE(layout->FitsIn(text->DrawnArea()))
        << name << ": " << layout->extent.x << " x " << layout->extent.y << " in "
        << text->DrawnArea().x << " x " << text->DrawnArea().y;
    // A long name broken into two lines might still fit its box, so the line count is checked
    // separately.
    EXPECT_EQ(layout->lines.size(), 1u) << name;
    for (const engine::TextLayout::PlacedGlyph& glyph : layout->glyphs) {
      // Glyph positions are relative to the drawn area, which starts at 0. Looking at each glyph
      // catches a line that is short enough but placed too far to one side; one unit of overhang
      // is allowed.
      EXPECT_GE(glyph.quad.min.x, -1.0f) << name;
      EXPECT_LE(glyph.quad.Max().x, text->DrawnArea().x + 1.0f) << name;
    }
    // A caption has passed the fit and one-line checks by now; only the box checks are left out,
    // as it would always overlap its own button.
    if (object.GetComponentInParent<engine::Button>()) continue;
    const engine::Rect box = object.GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_TRUE(box.min.x >= outline.min.x - 0.5f && box.Max().x <= outline.Max().x + 0.5f &&
                box.min.y >= outline.min.y - 0.5f && box.Max().y <= outline.Max().y + 0.5f)
        << name << " sticks out of its panel";
    boxes.emplace_back(name, box);
  }
  // Starting j at i + 1 compares each pair once and no box with itself: three boxes give 0-1, 0-2
  // and 1-2.
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second))
          << boxes[i].first << " overlaps " << boxes[j].first;
}

// Every kind and every equipment type with a ten-digit price: the counts are short ("1.2B"),
// the names shrink to their boxes, and the boxes keep clear of each other and the buttons.
TEST_F(GameScreenShotTest, PanelTextsFitTheirBoxesAtEveryNameAndATenDigitPrice) {
  Open({540, 960});
  LoadScreen();
  // Ten digits still fit an int32_t, whose limit is 2147483647.
  static constexpr int32_t kPrice = 1234567890;
  const auto cost = [](ResourceType kind) {
    return std::make_shared<PlayerResourceType>(kind, kPrice);
  };
  // Picks the value with the longest name, the first one on a tie. The list must not be empty,
  // because the result of max_element is dereferenced.
  const auto longest = [](const auto& values) {
    return *std::max_element(values.begin(), values.end(),
                             [](auto a, auto b) { return NameOf(a).size() < NameOf(b).size(); });
  };
  const ResourceType longestKind = longest(AllOf<ResourceType>());
  const EquipmentType longestType = longest(AllOf<EquipmentType>());

  for (const ResourceType kind : AllOf<ResourceType>()) {
    SCOPED_TRACE(NameOf(kind));
    // Each kind is checked, but only the one with the longest name, the tightest fit, is saved as
    // a picture.
    const bool pictured = kind == longestKind;
    GEMP::Emit(ActivateObjectUpgradePanel_Message(true, cost(kind)));
    if (pictured) Draw("object-upgrade-" + NameOf(kind));
    // Needed for the kinds that are not pictured: without this frame their new texts would not
    // have been drawn when they are measured.
    Step(1);
    ExpectTextsFit(*Find("UIEntityUpgradeObjectPanel"));
    EXPECT_EQ(TextOf("NeedCount"), "1.2B");
    GEMP::Emit(ActivateObjectUpgradePanel_Message(false, nullptr));

    // The same long name and price stand in the cost and in both results, so each line of the
    // panel is filled at once.
    GEMP::Emit(ActivateTrashChangePanel_Message(true, cost(kind), {cost(kind), cost(kind)}));
    if (pictured) Draw("trash-change-" + NameOf(kind));
    Step(1);
    ExpectTextsFit(*Find("UIEntityTrashChangePanel"));
    GEMP::Emit(ActivateTrashChangePanel_Message(false, nullptr, {}));
  }
  for (const auto type : {ActivateBuildingInvestPanel_Message::InvestType::Building,
                          ActivateBuildingInvestPanel_Message::InvestType::Fixing,
                          ActivateBuildingInvestPanel_Message::InvestType::Connection}) {
    GEMP::Emit(ActivateBuildingInvestPanel_Message(true, type));
    Step(1);
    ExpectTextsFit(*Find("UIEntityBuildingInvestPanel"));
    GEMP::Emit(ActivateBuildingInvestPanel_Message(false, type));
  }
  for (const EquipmentType type : AllOf<EquipmentType>()) {
    SCOPED_TRACE(NameOf(type));
    // Each type is paired with the longest kind name and a two-digit level, the widest texts this
    // panel gets here.
    GEMP::Emit(ActivateEquipmentUpgradePanel_Message(true, cost(longestKind), type, 10));
    GEMP::Emit(ActivateEquipmentNotificationPanel_Message(type, 10));
    if (type == longestType) Draw("equipment-upgrade-" + NameOf(type));
    Step(1);
    ExpectTextsFit(*Find("UIEntityUpgradeEquipmentPanel"));
    ExpectTextsFit(*Find("UIEntityEquipmentNotificationPanel"));
    // The text must still be the whole name: fitting may shrink it but not cut it short.
    EXPECT_EQ(TextOf("Type"), NameOf(type));
    // Let the notification go so that the next type refreshes its texts.
    GEMP::Emit(ActivateEquipmentUpgradePanel_Message(false, nullptr, EquipmentType::Hand, 0));
    // 200 steps are about 3.3 s. Each type is notified with the same level 10, and a repeated
    // level can leave the texts of a panel that is still up.
    Step(200);
  }
}

}  // namespace
