/*
 * Walks a visitor into trigger boxes that sell equipment upgrades and checks what they ask of the
 * panel, the level stored and the metal left. The fixture's helpers set and read levels and metal
 * directly in the saved data and resource counts, while a click travels as a bus event. Panel
 * requests come back as messages that a BusRecorder collects and PanelRequests turns into short
 * strings. The tests that buy something load the station, then the visitor, and only then walk in
 * and click; the last one checks which upgrade lists are refused at load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Components/Player/EquipmentUpgrader.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

// Weapon upgrades to levels 3 and 4, paid in metal.
constexpr const char* kForge = R"({"name": "Forge", "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
    {"type": "EquipmentUpgrader", "fields": {"UpgradeType": "Weapon", "EquipmentUpgradeList": [
      {"Level": 3, "Cost": {"Type": "METAL", "Count": 5}},
      {"Level": 4, "Cost": {"Type": "METAL", "Count": 7}}]}}]})";

using Panels = std::vector<std::string>;

class EquipmentUpgraderTest : public GameFixture {
 protected:
  // Weapon level 2 is one below the forge's first entry, so the first offer is level 3.
  EquipmentUpgraderTest() { SetLevel(EquipmentType::Weapon, 2); }

  static void SetLevel(EquipmentType type, int32_t level) {
    DataManager::PlayerData()->Equipments.at(type)->Level = level;
  }
  static int32_t Level(EquipmentType type) {
    return DataManager::PlayerData()->Equipments.at(type)->Level;
  }
  static int32_t Metal() {
    return ResourceManager::GetResourceCountByType(ResourceType::METAL, false);
  }
  // Spends whatever is held before adding, so the total ends at exactly count and does not depend
  // on what a new game or an earlier purchase left.
  static void HoldMetal(int32_t count) {
    ResourceManager::SpendResourceByType(ResourceType::METAL, Metal(), true, false);
    ResourceManager::AddResourceByType(ResourceType::METAL, count, false);
  }
  // Away from every station until it walks in; it moves, so its body meets the stations.
  engine::SceneObject& Visitor(bool player = true) {
    return Load(std::string(R"({"name": "Hero", "transform": {"position": [10, 0, 0]},
        "components": [{"type": "Rigidbody"}, {"type": "PlayerEquipment"})") +
                (player ? R"(, {"type": "PlayerMediator"})" : "") +
                R"(], "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]})");
  }
  // Places the hero at x in one jump, so nothing between is touched, then steps so physics can
  // notice the boxes entered or left. The forge spans x -1 to 1, so 0 is inside and 10 outside.
  void WalkTo(float x) {
    Find("Hero")->GetTransform().SetPosition({x, 0, 0});
    Step(3);
  }
  // The event names no station or kind, so each station must know by itself whether the player
  // stands in it.
  static void Click() { GEMP::Emit(GEMP::Events::ButtonUpgradeEquipment_Clicked); }
  // The panel requests since the last call, as the panel would show them.
  std::vector<std::string> PanelRequests() {
    std::vector<std::string> shown;
    for (const ActivateEquipmentUpgradePanel_Message& m : panels_) {
      if (!m.IsActive) {
        shown.push_back(m.Cost ? "hide, with a cost" : "hide");
        continue;
      }
      shown.push_back(std::string(PlayerEquipment::TypeName(m.EquipmentType)) + " " +
                      std::to_string(m.EquipmentLevel) + " for " +
                      (m.Cost ? std::to_string(m.Cost->Count) : "nothing"));
    }
    // Clearing also restarts the event counts, so a test that needs a count must read it before
    // calling this.
    bus_.Clear();
    return shown;
  }

  // Must stay declared before panels_, whose initializer calls Keep on it; members are built in
  // declaration order.
  BusRecorder bus_;
  const std::vector<ActivateEquipmentUpgradePanel_Message>& panels_ =
      bus_.Keep<ActivateEquipmentUpgradePanel_Message>();
};

TEST_F(EquipmentUpgraderTest, StandingInItPaysForEachLevelInTurnUntilNoneIsLeft) {
  Load(kForge);
  Visitor();
  HoldMetal(4);
  Step();
  struct Case {
    const char* what;
    std::function<void()> act;
    Panels panels;
    int32_t level;
    int32_t metal;
    // Rows that leave this out expect no level event.
    int levelUpdates = 0;
  };
  // The rows build on each other and must keep their order. With 20 metal, level 3 costs 5 and
  // leaves 15, then level 4 costs 7 and leaves 8. At level 4 the list has no next entry, so a
  // further click changes nothing although metal remains.
  const Case cases[] = {
      {"walking in offers level 3", [&] { WalkTo(0); }, {"Weapon 3 for 5"}, 2, 4},
      {"too little metal: nothing", [] { Click(); }, {}, 2, 4},
      {"paying offers level 4", [] { HoldMetal(20), Click(); }, {"Weapon 4 for 7"}, 3, 15, 1},
      {"paying again hides the panel", [] { Click(); }, {"hide"}, 4, 8, 1},
      {"nothing left to pay for", [] { Click(); }, {}, 4, 8},
      {"leaving hides it, next upgrade or not", [&] { WalkTo(10); }, {"hide"}, 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops requests left from loading, so the row sees only what its own action causes.
    PanelRequests();
    c.act();
    const int updates = bus_.Count(GEMP::Events::PlayerEquipmentLevelUpdated);
    EXPECT_EQ(PanelRequests(), c.panels);
    EXPECT_EQ(Level(EquipmentType::Weapon), c.level);
    EXPECT_EQ(Metal(), c.metal);
    EXPECT_EQ(updates, c.levelUpdates);
  }
  // Back at level 2 with 8 metal, the upgrade for 5 would be affordable, so only the hero's
  // absence can explain that the click does nothing.
  SetLevel(EquipmentType::Weapon, 2);
  Click();
  EXPECT_EQ(Level(EquipmentType::Weapon), 2) << "nobody at the station";
}

// The helmet costs 1 and 50 metal is held, so a helmet left at level 0 shows that the hatter
// ignored the click, not that it was too dear.
TEST_F(EquipmentUpgraderTest, AClickUpgradesOnlyTheKindOfTheStationThePlayerStandsIn) {
  Load(kForge);
  Load(R"({"name": "Hatter", "transform": {"position": [20, 0, 0]}, "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
      {"type": "EquipmentUpgrader", "fields": {"UpgradeType": "Helmet", "EquipmentUpgradeList": [
        {"Level": 1, "Cost": {"Type": "METAL", "Count": 1}}]}}]})");
  Visitor();
  HoldMetal(50);
  WalkTo(0);
  EXPECT_EQ(PanelRequests(), Panels{"Weapon 3 for 5"});
  Click();
  EXPECT_EQ(Level(EquipmentType::Weapon), 3);
  EXPECT_EQ(Level(EquipmentType::Helmet), 0);
  EXPECT_EQ(PanelRequests(), Panels{"Weapon 4 for 7"});
}

TEST_F(EquipmentUpgraderTest, OnlyThePlayerIsServed) {
  Load(kForge);
  // This visitor has the same body and PlayerEquipment but no PlayerMediator, which is the one
  // difference from the player in the other tests.
  Visitor(false);
  HoldMetal(50);
  WalkTo(0);
  Click();
  EXPECT_EQ(PanelRequests(), Panels{});
  EXPECT_EQ(Level(EquipmentType::Weapon), 2) << "an enemy carries equipment too";
}

TEST_F(EquipmentUpgraderTest, ARaisedLevelIsSavedWithTheProgress) {
  Load(kForge);
  Visitor();
  // Exactly the price: a balance equal to the cost is enough to buy.
  HoldMetal(5);
  WalkTo(0);
  Click();
  ASSERT_EQ(Level(EquipmentType::Weapon), 3);
  ASSERT_TRUE(DataManager::SavePlayerPrefs());
  // The first hero has to be gone before the second is loaded, since Find looks it up by name.
  Scene().Destroy(*Find("Hero"));
  Step();

  DataManager::ResetForTests();
  ASSERT_TRUE(DataManager::Init());
  EXPECT_EQ(Level(EquipmentType::Weapon), 3);
  // Nothing is bought after the reload, so the 3 its PlayerEquipment reports comes from the saved
  // record.
  Visitor();
  EXPECT_EQ(Find("Hero")->GetComponent<PlayerEquipment>()->GetEquipmentLevel(EquipmentType::Weapon),
            3);
}

// Each list must make the whole load fail, and the last log line must name the object, the field
// and the reason. An entry without a Cost is refused with the same message as one of type NONE.
TEST_F(EquipmentUpgraderTest, AListWithALevelTwiceOrACostOfNoKindDoesNotLoad) {
  struct Case {
    const char* list;
    const char* error;
  };
  const Case cases[] = {
      {R"([{"Level": 3, "Cost": {"Type": "METAL", "Count": 5}},
           {"Level": 3, "Cost": {"Type": "WOOD", "Count": 1}}])",
       "the upgrade to level 3 is listed twice"},
      {R"([{"Level": 3, "Cost": {"Type": "NONE", "Count": 5}}])",
       "the upgrade to level 3 costs no resource kind"},
      {R"([{"Level": 3}])", "the upgrade to level 3 costs no resource kind"},
      {R"([{"Level": 3, "Cost": {"Type": "STONE", "Count": 5}}])", "unknown value \"STONE\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Log().lines.clear();
    EXPECT_EQ(TryLoad(std::string(R"({"name": "Forge", "components": [{"type": "EquipmentUpgrader",
        "fields": {"EquipmentUpgradeList": )") +
                      c.list + "}}]}"),
              nullptr);
    // Stops the test here if nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(Log().lines.empty());
    const std::string& line = Log().lines.back().text;
    EXPECT_NE(line.find("Forge"), std::string::npos) << line;
    EXPECT_NE(line.find("EquipmentUpgradeList"), std::string::npos) << line;
    EXPECT_NE(line.find(c.error), std::string::npos) << line;
  }
}

}  // namespace
