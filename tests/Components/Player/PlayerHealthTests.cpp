/*
 * Plays short scripts of hits, kills, waits and respawns on a fresh hero and compares health,
 * events, log and health bar at the end of each. Character loads the hero with the given helmet
 * and armour levels, and Play turns a script into calls on PlayerHealth and frames of the game.
 * The expected numbers rest on the tables and timings set in the fixture's constructor. Rows run
 * one after another in a single test, so log, bus and hero are cleared between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Scripts/Components/Player/PlayerHealth.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/ui/Image.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

// What happens to the character, in order.
struct Act {
  enum Kind { Hit, Kill, Wait, Respawn } kind;
  // Damage, or seconds to wait.
  float amount = 0.0f;
};

Act Hit(float damage) {
  return {Act::Hit, damage};
}
Act Wait(float seconds) {
  return {Act::Wait, seconds};
}
constexpr Act kKill{Act::Kill};
constexpr Act kRespawn{Act::Respawn};

class PlayerHealthTest : public GameFixture {
 protected:
  PlayerHealthTest() {
    // Tables of our own, so the cases do not follow the game's tuning: a bare character has
    // 100, each piece at level 1 adds 25 or 50.
    PlayerBaseData& data = *DataManager::BaseDataSO()->PlayerBaseData;
    data.PlayerHelmetHealthList = {{0, 0.0f}, {1, 25.0f}};
    data.PlayerArmorHealthList = {{0, 100.0f}, {1, 150.0f}};
    // The refill starts 1 s after the last hit and covers the missing health in 2 s, so its speed
    // depends on the damage: 60 missing come back at 30 a second, 50 at 25.
    data.RestoreHealthDelay = 1.0f;
    data.RestoreHealthTime = 2.0f;
    Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");
  }

  // The levels go into the saved record before the hero loads, so its components start with them.
  // The bar's component sits on Bar, above Holder, so hiding Holder leaves the component's own
  // object active.
  PlayerHealth& Character(int32_t helmet, int32_t armor) {
    PlayerPrefsDataObject& record = *DataManager::PlayerData();
    record.Equipments.at(EquipmentType::Helmet)->Level = helmet;
    record.Equipments.at(EquipmentType::Armor)->Level = armor;
    engine::SceneObject& hero = Load(R"({"name": "Hero", "components": [
        {"type": "PlayerEquipment"},
        {"type": "PlayerHealth", "fields": {"HealthBar": {"ref": "bar"}}}],
      "children": [{"name": "Bar", "id": "bar", "components": [{"type": "RadialBarRepresenter",
          "fields": {"_fillImage": {"ref": "fill"}, "_holder": {"ref": "holder"}}}],
        "children": [{"name": "Holder", "id": "holder", "children": [
          {"name": "Fill", "id": "fill", "components": [{"type": "Image"}]}]}]}]})");
    Step();
    return *hero.GetComponent<PlayerHealth>();
  }
  void Play(PlayerHealth& health, const std::vector<Act>& acts) {
    for (const Act& act : acts) {
      switch (act.kind) {
        case Act::Hit:
          health.TakeDamage(act.amount, EntityHealth::DamageSource::Enemy);
          break;
        case Act::Kill:
          health.Kill();
          break;
        case Act::Respawn:
          health.Respawn();
          break;
        case Act::Wait:
          // Waits are whole frames at 60 a second: 0.9 s is 54, which stops 6 short of the refill
          // delay.
          Step(static_cast<int>(std::lround(act.amount * 60.0f)));
          break;
      }
    }
  }

  BusRecorder bus_;
};

TEST_F(PlayerHealthTest, DamageDeathRegenerationAndTheHealthBar) {
  // Fields after health may be left out of a row, which then expects a hidden bar, no death and no
  // respawn.
  struct Case {
    const char* what;
    int32_t helmet = 0;
    int32_t armor = 0;
    std::vector<Act> acts;
    float health;
    // Whether the bar shows at the end; its fill is the share of the maximum left.
    bool shown = false;
    bool dead = false;
    int deaths = 0;
    int respawns = 0;
  };
  constexpr bool kShown = true;
  constexpr bool kHidden = false;
  // Kill takes away the full maximum, not what is left: 100 - 30 - 100 = -30. After 50 damage,
  // half a second of refill at 25 a second gives 62.5, and a kill then leaves -37.5. With a hit
  // while refilling, 40 + 15 - 5 = 50; the missing 50 return at 25 a second, so one second into
  // the new refill it is 75.
  const Case cases[] = {
      {"the maximum adds the helmet's and the armour's levels", 1, 1, {}, 175.0f, kHidden},
      {"a saved level past the table takes its last entry", 5, 0, {}, 125.0f, kHidden},
      {"a hit that does not kill", 0, 0, {Hit(30)}, 70.0f, kShown},
      {"damage equal to what is left kills at exactly 0",
       0,
       0,
       {Hit(60), Hit(40)},
       0.0f,
       kShown,
       true,
       1},
      {"more damage than is left leaves negative health",
       0,
       0,
       {Hit(130)},
       -30.0f,
       kShown,
       true,
       1},
      {"a dead character ignores damage and a second kill",
       0,
       0,
       {kKill, Hit(5), kKill},
       0.0f,
       kShown,
       true,
       1},
      {"a kill on a damaged character", 0, 0, {Hit(30), kKill}, -30.0f, kShown, true, 1},
      {"nothing refills before the delay", 0, 0, {Hit(60), Wait(0.9f)}, 40.0f, kShown},
      {"one second into the refill from 40 of 100", 0, 0, {Hit(60), Wait(2.0f)}, 70.0f, kShown},
      {"refilled to the maximum, and no further; the bar hides 3 s after the hit",
       0,
       0,
       {Hit(60), Wait(4.0f)},
       100.0f,
       kHidden},
      {"a hit while refilling waits again and refills from where it was",
       0,
       0,
       {Hit(60), Wait(1.5f), Hit(5), Wait(0.9f)},
       50.0f,
       kShown},
      {"... then refills from that health, the bar kept by the later hit",
       0,
       0,
       {Hit(60), Wait(1.5f), Hit(5), Wait(2.0f)},
       75.0f,
       kShown},
      {"a wait begun before death refills nothing",
       0,
       0,
       {Hit(50), kKill, Wait(4.0f)},
       -50.0f,
       kHidden,
       true,
       1},
      {"a refill begun before death stops with it",
       0,
       0,
       {Hit(50), Wait(1.5f), kKill, Wait(3.5f)},
       -37.5f,
       kHidden,
       true,
       1},
      {"respawn brings the maximum back, stops the refill and hides the bar",
       0,
       0,
       {Hit(60), Wait(1.5f), kRespawn, Wait(3.0f)},
       100.0f,
       kHidden,
       false,
       0,
       1},
      {"a respawned character takes damage again",
       0,
       0,
       {kKill, kRespawn, Hit(10)},
       90.0f,
       kShown,
       false,
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared before the hero loads, so that a line logged while loading still counts for this
    // row.
    Log().lines.clear();
    PlayerHealth& health = Character(c.helmet, c.armor);
    int deaths = 0;
    int respawns = 0;
    health.OnDie.Add([&] { ++deaths; });
    health.OnRespawn.Add([&] { ++respawns; });
    bus_.Clear();
    Play(health, c.acts);
    // A refill moves half a point a frame; where it ends inside its frame is not the case.
    EXPECT_NEAR(health.CurrentHealth(), c.health, 1.0f);
    EXPECT_EQ(health.IsDead(), c.dead);
    EXPECT_EQ(deaths, c.deaths);
    EXPECT_EQ(bus_.Count(GEMP::Events::PlayerDied), c.deaths);
    EXPECT_EQ(respawns, c.respawns);
    EXPECT_EQ(Log().Contains("PlayerHelmetHealthList has no entry for level 5"), c.helmet == 5);
    EXPECT_EQ(Find("Holder")->ActiveSelf(), c.shown);
    // Negative health gives an empty bar: -30 / 100 clamps to 0. The tolerance of 0.01 is the same
    // one point in 100 that the health is allowed.
    EXPECT_NEAR(Find("Fill")->GetComponent<engine::Image>()->FillAmount(),
                std::clamp(c.health / health.TotalHealth(), 0.0f, 1.0f), 0.01f);
    // Holder and Fill are found by name, so this hero must be gone before the next row loads
    // another. Its handlers refer to deaths and respawns, which are still alive here.
    Scene().Destroy(*Find("Hero"));
    Step();
  }
}

}  // namespace
