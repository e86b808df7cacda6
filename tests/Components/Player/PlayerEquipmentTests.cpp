/*
 * Loads a hero with PlayerEquipment and checks it against the progress record in DataManager.
 * Comparing shared pointers, not contents, shows that equipping and upgrading work on the saved
 * entries and not on copies. A recorder attached before the hero loads collects the
 * HandEquipmentChange messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Interfaces/Messages/CharacterMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

class PlayerEquipmentTest : public GameFixture {
 protected:
  PlayerEquipment& Equipment() {
    return *Load(R"({"name": "Hero", "components": [{"type": "PlayerEquipment"}]})")
                .GetComponent<PlayerEquipment>();
  }
  std::shared_ptr<EquipmentData> Saved(EquipmentType type) const {
    return DataManager::PlayerData()->Equipments.at(type);
  }
  // A weapon table of our own, so the cases do not follow the game's tuning.
  static void UseDamageTable(std::vector<PlayerBaseData::EquipmentData> table) {
    PlayerBaseData& data = *DataManager::BaseDataSO()->PlayerBaseData;
    data.PlayerWeaponDamageList = std::move(table);
    std::string error;
    // On failure ASSERT_TRUE leaves just this helper; the test body carries on with the failure
    // recorded.
    ASSERT_TRUE(data.PrepareData(error)) << error;
  }

  // Has to stay declared before changes_, which is bound to the recorder's own list and so grows
  // as messages arrive.
  BusRecorder bus_;
  const std::vector<HandEquipmentChange_Message>& changes_ =
      bus_.Keep<HandEquipmentChange_Message>();
};

TEST_F(PlayerEquipmentTest, StartsWithTheHandAndWorksOnTheProgressRecordsOwnEntries) {
  PlayerEquipment& equipment = Equipment();
  // The hand is announced by loading alone, before the test steps a frame.
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].Equipment, Saved(EquipmentType::Hand));
  EXPECT_EQ(equipment.CurrentEquipmentInHand(), Saved(EquipmentType::Hand));

  equipment.Equip(EquipmentType::Axe);
  EXPECT_EQ(equipment.CurrentEquipmentInHand(), Saved(EquipmentType::Axe));
  EXPECT_EQ(changes_.back().Equipment, Saved(EquipmentType::Axe)) << "announced";

  const int32_t before = Saved(EquipmentType::Pick)->Level;
  equipment.UpgradeLevel(EquipmentType::Pick);
  EXPECT_EQ(Saved(EquipmentType::Pick)->Level, before + 1) << "the saved record itself";
  EXPECT_EQ(equipment.GetEquipmentLevel(EquipmentType::Pick), before + 1);
  EXPECT_EQ(equipment.GetEquipmentData(EquipmentType::Pick), Saved(EquipmentType::Pick));
}

TEST_F(PlayerEquipmentTest, DamageFollowsTheWeaponLevelAndALevelBeyondTheTableTakesItsLast) {
  UseDamageTable({{0, 10.0f}, {1, 20.0f}, {2, 35.0f}});
  struct Case {
    int32_t level;
    float damage;
    bool logged;
  };
  const Case cases[] = {{0, 10.0f, false}, {2, 35.0f, false}, {7, 35.0f, true}};
  PlayerEquipment& equipment = Equipment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Log().lines.clear();
    // Written straight to the record after the hero has loaded, so CurrentDamage must read the
    // level at each call. Nothing equips the weapon: the damage follows the saved level, not what
    // is in hand. Level 7 lies past the last entry, 2, and gives 35.
    Saved(EquipmentType::Weapon)->Level = c.level;
    EXPECT_EQ(equipment.CurrentDamage(), c.damage);
    EXPECT_EQ(Log().Contains("PlayerWeaponDamageList has no entry for level 7"), c.logged);
  }
  UseDamageTable({});
  EXPECT_EQ(equipment.CurrentDamage(), 0.0f) << "an empty table";
}

TEST_F(PlayerEquipmentTest, AKindTheSaveLacksStartsAtLevelZeroAsARecordOfTheProgress) {
  PlayerPrefsDataObject& record = *DataManager::PlayerData();
  ASSERT_EQ(record.Equipments.count(EquipmentType::RangeWeapon), 0u);
  PlayerEquipment& equipment = Equipment();
  // Equip has to create the missing record and put one shared pointer in both EquipmentList and
  // the Equipments map; a separate copy in either would fail the comparisons below.
  equipment.Equip(EquipmentType::RangeWeapon);
  EXPECT_EQ(equipment.CurrentEquipmentInHand()->Type, EquipmentType::RangeWeapon);
  EXPECT_EQ(equipment.CurrentEquipmentInHand()->Level, 0);
  EXPECT_TRUE(Log().Contains("no RangeWeapon entry"));
  ASSERT_EQ(record.EquipmentList.back(), equipment.CurrentEquipmentInHand()) << "saved with it";
  EXPECT_EQ(record.Equipments.at(EquipmentType::RangeWeapon), record.EquipmentList.back());
}

}  // namespace
