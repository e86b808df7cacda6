/*
 * Sends panel messages over the GEMP bus to a loaded game screen and checks which panels show and
 * what they say. Most checks follow an Emit or a ledger change with no frame in between, so the
 * screen has to react within the call. Frames are stepped only where the notification's show time
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/UI/GameScreenHandler.h"
#include "UI/GameScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "support/BusRecorder.h"

namespace {

using InvestType = ActivateBuildingInvestPanel_Message::InvestType;

// The panel messages carry a price as a shared pointer; tests with no price to show pass nullptr
// instead.
std::shared_ptr<PlayerResourceType> Cost(ResourceType type, int32_t count) {
  return std::make_shared<PlayerResourceType>(type, count);
}

class GameScreenPanelTest : public GameScreenFixture {
 protected:
  void SetUp() override { LoadScreen(); }
  void Invest(bool active, InvestType type) {
    GEMP::Emit(ActivateBuildingInvestPanel_Message(active, type));
  }
  void Notify(EquipmentType type, int32_t level) {
    GEMP::Emit(ActivateEquipmentNotificationPanel_Message(type, level));
  }
};

TEST_F(GameScreenPanelTest, EveryPanelStartsHiddenAndTheCloseButtonHidesThemAll) {
  // The pause and settings panels are checked only for starting hidden and for staying so after an
  // idle close; this test does not open them.
  const char* panels[] = {"UIEntityUpgradeObjectPanel",
                          "UIEntityUpgradeEquipmentPanel",
                          "UIEntityEquipmentNotificationPanel",
                          "UIEntityTrashChangePanel",
                          "UIEntityBuildingInvestPanel",
                          "PausePanel",
                          "SettingsPanel"};
  for (const char* panel : panels) EXPECT_FALSE(Shown(panel)) << panel;
  // A close with nothing open changes nothing and breaks nothing.
  GEMP::Emit(GEMP::Events::ButtonClosePanel_Clicked);
  for (const char* panel : panels) EXPECT_FALSE(Shown(panel)) << panel;

  // Opening is not counted: after two open messages for each panel, a single close must hide both.
  GEMP::Emit(ActivateObjectUpgradePanel_Message(true, Cost(ResourceType::WOOD, 4)));
  GEMP::Emit(ActivateObjectUpgradePanel_Message(true, Cost(ResourceType::WOOD, 4)));
  Invest(true, InvestType::Building);
  Invest(true, InvestType::Building);
  EXPECT_TRUE(Shown("UIEntityUpgradeObjectPanel")) << "opened twice is still open";
  EXPECT_TRUE(Shown("UIEntityBuildingInvestPanel"));
  EXPECT_EQ(TextOf("NeedResource"), "WOOD") << "a kind shows by its enumeration name";
  EXPECT_EQ(TextOf("NeedCount"), "4");
  GEMP::Emit(GEMP::Events::ButtonClosePanel_Clicked);
  EXPECT_FALSE(Shown("UIEntityUpgradeObjectPanel"));
  EXPECT_FALSE(Shown("UIEntityBuildingInvestPanel"));
  Invest(true, InvestType::Fixing);
  EXPECT_TRUE(Shown("UIEntityBuildingInvestPanel")) << "opens again after a close";
}

TEST_F(GameScreenPanelTest, TheInvestPanelNamesItsActionAndHidesTheCloseButton) {
  const struct {
    // Held as an integer so that 7, which has no caption, can be cast into the message as well;
    // the panel must open even then, with an empty button text.
    int32_t type;
    const char* caption;
  } cases[] = {{0, "Build"}, {1, "Fix"}, {2, "Connect"}, {7, ""}};
  // The panel is not closed between cases, so each caption has to replace the one before, and the
  // last, empty one must clear "Connect". The panel also stays open for the check that follows the
  // loop.
  for (const auto& c : cases) {
    Invest(true, static_cast<InvestType>(c.type));
    EXPECT_TRUE(Shown("UIEntityBuildingInvestPanel")) << c.type;
    EXPECT_EQ(TextOf("InvestButton"), c.caption) << c.type;
  }
  // The object upgrade panel shows the close button only while no second panel is open.
  GEMP::Emit(ActivateObjectUpgradePanel_Message(true, nullptr));
  EXPECT_FALSE(Find("ClosePanelButton")->ActiveSelf()) << "the invest panel is still open";
  // The panel was last opened with type 7 and is closed with Building: the type plays no part in
  // closing.
  Invest(false, InvestType::Building);
  EXPECT_FALSE(Shown("UIEntityBuildingInvestPanel"));
  GEMP::Emit(ActivateObjectUpgradePanel_Message(false, nullptr));
  EXPECT_FALSE(Shown("UIEntityUpgradeObjectPanel"));
  EXPECT_TRUE(Find("ClosePanelButton")->ActiveSelf()) << "shown even as the panel closes";
}

TEST_F(GameScreenPanelTest, TheInvestButtonAsksToInvest) {
  BusRecorder bus;
  Invest(true, InvestType::Building);
  engine::SceneObject& button = *Find("InvestButton");
  engine::PointerEvents::Click(button, {0, 0});
  const std::vector<GEMP::Events> heard = bus.Events();
  // Other events may be heard as well, but this one exactly once; a button wired up twice would
  // count 2.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), GEMP::Events::ButtonBuildingInvest_Clicked), 1);
}

// The pick panel's price in the colour of whether the ledger holds it, the button green only
// then, and a press that cannot pay says what is missing; a gain that covers the price turns
// both back at once.
TEST_F(GameScreenPanelTest, TheEquipmentPanelSaysWhetherThePlayerCanPay) {
  const ResourceViewData& views = *DataManager::BaseDataSO()->ResourceViewData;
  // Looks the object up and reads its colour on each call, so the same lambda serves before and
  // after the ledger changes.
  const auto color = [&](const char* name) {
    return Find(name)->GetComponent<engine::Text>()->GetColor();
  };
  // The equipment panel's own button; the object panel has one of the same name.
  engine::SceneObject& upgrade = Find("UIEntityUpgradeEquipmentPanel")
                                     ->GetComponentInChildren<engine::Button>(true)
                                     ->GetSceneObject();
  const auto button = [&] { return upgrade.GetComponent<engine::Image>()->GetColor(); };
  const auto caption = [&] {
    return upgrade.GetComponentInChildren<engine::Text>(true)->GetText();
  };
  // Asks for a clear lead of green instead of one exact shade: (0.3, 0.7, 0.3) passes, while a
  // grey of (0.5, 0.5, 0.5) does not.
  const auto isGreen = [](engine::Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
  // Brings the ledger to exactly 3 METAL, whatever it held, before the panel opens with a price of
  // 8.
  ResourceManager::AddResourceByType(
      ResourceType::METAL, 3 - ResourceManager::GetResourceCountByType(ResourceType::METAL, false),
      false);
  GEMP::Emit(ActivateEquipmentUpgradePanel_Message(true, Cost(ResourceType::METAL, 8),
                                                   EquipmentType::Pick, 1));
  EXPECT_EQ(color("Count"), views.NotEnoughtResourceTextColor);
  EXPECT_EQ(color("Resource"), views.NotEnoughtResourceTextColor);
  EXPECT_FALSE(isGreen(button())) << "an upgrade that cannot be paid does not look pressable";
  EXPECT_EQ(caption(), "Upgrade");
  // The button still takes the press when the price cannot be paid, and answers with the
  // shortfall: 8 - 3 = 5.
  engine::PointerEvents::Click(upgrade, {0, 0});
  EXPECT_EQ(caption(), "Need 5 more METAL") << "the press says what is missing";

  // Now 8 are held against a price of 8, the boundary that counts as payable. No new panel message
  // is sent, so the open panel has to follow the ledger by itself, and the shortfall caption must
  // give way to "Upgrade" again.
  ResourceManager::AddResourceByType(ResourceType::METAL, 5, false);
  EXPECT_EQ(color("Count"), views.HasResourceTextColor);
  EXPECT_TRUE(isGreen(button()));
  EXPECT_EQ(caption(), "Upgrade");
  EXPECT_EQ(TextOf("Level"), "next level:1") << "the system's own text stays";
}

TEST_F(GameScreenPanelTest, TheEquipmentPanelNamesTheTypeAndTheNextLevel) {
  // The message already carries the next level, so the 3 is shown as it is, without adding one.
  GEMP::Emit(ActivateEquipmentUpgradePanel_Message(true, Cost(ResourceType::TRASH_PLASTIC, 12),
                                                   EquipmentType::Axe, 3));
  EXPECT_TRUE(Shown("UIEntityUpgradeEquipmentPanel"));
  EXPECT_EQ(TextOf("Type"), "Axe");
  EXPECT_EQ(TextOf("Level"), "next level:3");
  EXPECT_EQ(TextOf("Resource"), "TRASH_PLASTIC");
  EXPECT_EQ(TextOf("Count"), "12");
}

TEST_F(GameScreenPanelTest, TheTrashPanelShowsOneLinePerResult) {
  // The first price is what is given up; the list holds the results, which fill the lines in
  // order.
  GEMP::Emit(ActivateTrashChangePanel_Message(
      true, Cost(ResourceType::TRASH, 5),
      {Cost(ResourceType::GLASS, 2), Cost(ResourceType::METAL, 1)}));
  EXPECT_TRUE(Shown("UIEntityTrashChangePanel"));
  EXPECT_TRUE(Shown("Result1"));
  EXPECT_TRUE(Shown("Result2"));
  // TextOf returns the first text below the line, so getting "2" proves that the count comes
  // before the kind. The kind is the line's second child, read by index below.
  EXPECT_EQ(TextOf("Result1"), "2") << "count first";
  EXPECT_EQ(Find("Result2")
                ->GetTransform()
                .GetChild(1)
                ->GetSceneObject()
                .GetComponent<engine::Text>()
                ->GetText(),
            "METAL");
  // Sent while the panel is still open with two lines filled, so the second line has to be hidden
  // actively and cannot simply have stayed hidden.
  GEMP::Emit(ActivateTrashChangePanel_Message(true, Cost(ResourceType::TRASH, 5),
                                              {Cost(ResourceType::WOOD, 3)}));
  EXPECT_TRUE(Shown("Result1"));
  EXPECT_FALSE(Shown("Result2")) << "a line without a result hides";
}

TEST_F(GameScreenPanelTest, ARepeatedNotificationOnlyKeepsThePanelUpLonger) {
  auto* handler = Find("GameScreen")->GetComponent<GameScreenHandler>();
  // Set to one second so that the whole life of the notification fits into a few dozen frames of
  // 1/60 s.
  handler->NotificationShowTime = 1.0f;
  Notify(EquipmentType::Pick, 2);
  EXPECT_TRUE(Shown("UIEntityEquipmentNotificationPanel"));
  EXPECT_EQ(TextOf("NotifiedType"), "Pick");
  EXPECT_EQ(TextOf("NewLevel"), "level: 2");
  Step(12);  // 0.2 s: within half the show time
  // Writing the same level again would give the same "level: 2", so a marker is put in its place:
  // if it survives, the texts were left alone.
  Find("NewLevel")->GetComponent<engine::Text>()->SetText("stale");
  Notify(EquipmentType::Pick, 2);
  EXPECT_EQ(TextOf("NewLevel"), "stale") << "the same level leaves the texts";
  Notify(EquipmentType::Pick, 3);
  EXPECT_EQ(TextOf("NewLevel"), "level: 3") << "a higher level updates them at once";
  // 62 steps, about 1.03 s, have now passed since the first notification, so the panel is still up
  // only because a later one restarted the time. The 20 steps below make it 70 since the last,
  // about 1.17 s, which is beyond the show time.
  Step(50);  // 0.83 s after the last: still up
  EXPECT_TRUE(Shown("UIEntityEquipmentNotificationPanel"));
  Step(20);
  EXPECT_FALSE(Shown("UIEntityEquipmentNotificationPanel")) << "hidden after the show time";
}

}  // namespace
