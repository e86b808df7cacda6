/*
 * Checks how PlayerSensor keeps foes in an inner and an outer range, and what it answers from
 * them: whether the range weapon may be used and which foe is closest. Each test loads foes at
 * chosen distances, steps a few frames so the trigger volumes can report them, and then reads the
 * sensor.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Components/Character/EntityHealth.h"
#include "Scripts/Components/Enemy/EnemyMediator.h"
#include "Scripts/Components/Player/PlayerSensor.h"
#include "engine/core/Transform.h"
#include "support/GameFixture.h"

namespace {

// A foe's health with a fixed maximum; the foes' own health comes with the foes.
class FixedHealth : public EntityHealth {
 protected:
  float GetTotalHealth() override { return 10.0f; }
  void PrepareEquipmentData() override {}
};

class PlayerSensorTest : public GameFixture {
 protected:
  PlayerSensorTest() {
    // Has to come before any foe is loaded, because the foe's JSON names this type.
    Register<FixedHealth>("FixedHealth");
    // Inner range 2, outer 5; the volumes start at other sizes to show the radii win. The
    // volumes travel with the player, a moving body.
    sensor_ = Load(R"({"name": "Player", "components": [{"type": "Rigidbody"},
      {"type": "PlayerSensor", "fields": {
        "InnerAreaRadius": 2, "OuterAreaRadius": 5,
        "InnerCollider": {"ref": "inner"}, "OuterCollider": {"ref": "outer"},
        "InnerTriggerListener": {"ref": "innerRelay"},
        "OuterTriggerListener": {"ref": "outerRelay"}}}],
      "children": [
        {"name": "Inner", "components": [
          {"type": "SphereCollider", "id": "inner", "fields": {"isTrigger": true, "radius": 9}},
          {"type": "OnTriggerEntryListener", "id": "innerRelay"}]},
        {"name": "Outer", "components": [
          {"type": "SphereCollider", "id": "outer", "fields": {"isTrigger": true, "radius": 9}},
          {"type": "OnTriggerEntryListener", "id": "outerRelay"}]}]})")
                  .GetComponent<PlayerSensor>();
  }

  // A foe standing at x on the player's right, as wide as `size`.
  EnemyMediator& Foe(const std::string& name, float x, float size = 0.5f) {
    // `size` is the full width: 0.5 at x = 3 spans 2.75 to 3.25, clear of the inner radius 2 and
    // well inside the outer 5.
    engine::SceneObject& foe =
        Load(R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
             R"(, 0, 0]}, "components": [
        {"type": "EnemyMediator"}, {"type": "FixedHealth"},
        {"type": "BoxCollider", "fields": {"size": [)" +
             std::to_string(size) + ", 1, " + std::to_string(size) + "]}}]}");
    return *foe.GetComponent<EnemyMediator>();
  }

  PlayerSensor* sensor_ = nullptr;
};

TEST_F(PlayerSensorTest, TheRangeWeaponWaitsForTheInnerRangeToBeClearAndTheNearestFoeIsChosen) {
  EXPECT_FALSE(sensor_->CanUseRangeWeapon());
  // Far enters the scene before Near, so picking the first foe listed would give the wrong answer.
  Foe("Far", 4.5f);
  EnemyMediator& near = Foe("Near", 3.0f);
  Step(3);
  EXPECT_TRUE(sensor_->CanUseRangeWeapon());
  EXPECT_EQ(sensor_->ClosestEnemy(), &near);

  EnemyMediator& close = Foe("Close", 1.0f);
  Step(3);
  EXPECT_FALSE(sensor_->CanUseRangeWeapon());
  EXPECT_EQ(sensor_->ClosestEnemy(), &close);
  // Moving the foe to x = 30 takes it out of both volumes, which the sensor learns in the frames
  // stepped next. Far and Near stay, hence the two foes left in the outer list.
  close.GetTransform().SetPosition({30, 0, 0});
  Step(3);
  EXPECT_TRUE(sensor_->CanUseRangeWeapon());
  EXPECT_EQ(sensor_->Handler().OuterEnemyList.size(), 2u);
}

TEST_F(PlayerSensorTest, AFoeThatDiesInsideBothRangesLeavesBoth) {
  EnemyMediator& foe = Foe("Foe", 1.0f);
  Step(3);
  ASSERT_EQ(sensor_->Handler().InnerEnemyList.size(), 1u);
  ASSERT_EQ(sensor_->Handler().OuterEnemyList.size(), 1u);
  // No frame follows the kill, so both lists must drop the foe during the call and not wait for a
  // trigger exit.
  foe.Kill();
  EXPECT_TRUE(sensor_->Handler().InnerEnemyList.empty());
  EXPECT_TRUE(sensor_->Handler().OuterEnemyList.empty());
  EXPECT_FALSE(sensor_->CanUseRangeWeapon());
}

TEST_F(PlayerSensorTest, AWideFoeWhoseCentreIsBeyondTheOuterRadiusByMoreThanOneIsNotTheClosest) {
  // Its volume reaches into the outer range, its centre stands 7.5 away.
  Foe("Wide", 7.5f, 6.0f);
  Step(3);
  // Shows that the foe is listed, so the null below comes from its distance and not from an empty
  // range.
  ASSERT_EQ(sensor_->Handler().OuterEnemyList.size(), 1u);
  EXPECT_EQ(sensor_->ClosestEnemy(), nullptr);
}

}  // namespace
