/*
 * Drives a hero through its PlayerMediator and reads the outcome from the parts around it:
 * resource counts, health, animator parameters, facing and bus events. The fixture writes known
 * health and damage tables into the base data and only then loads the hero, so the expected
 * numbers follow from those tables. The tests call the mediator directly, except that a completed
 * level reaches it as a bus event and the last test looks it up from a collider.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "Components/Character/RecordingMediator.h"
#include "Scripts/Components/Player/PlayerHealth.h"
#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

// The one state has no transitions, so setting a parameter moves the animator nowhere and a test
// reads back just what the mediator set.
constexpr const char* kCharacterController = R"({
  "parameters": [
    {"name": "Speed", "type": "Float"}, {"name": "State", "type": "Int"},
    {"name": "EquipmentState", "type": "Int"}, {"name": "Punch", "type": "Trigger"},
    {"name": "Damage", "type": "Trigger"}, {"name": "Holding", "type": "Bool"}],
  "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}],
  "defaultState": "Idle"})";

class PlayerMediatorTest : public GameFixture {
 protected:
  PlayerMediatorTest() {
    PlayerBaseData& data = *DataManager::BaseDataSO()->PlayerBaseData;
    // Helmet 0 and armour 100 make a full health of 100, which is why a hit of 30 leaves 70 in the
    // damage test.
    data.PlayerHelmetHealthList = {{0, 0.0f}};
    data.PlayerArmorHealthList = {{0, 100.0f}};
    // The two levels differ in damage, so a hit for 20 proves that the weapon's own level was
    // looked up and not the first row.
    data.PlayerWeaponDamageList = {{0, 10.0f}, {1, 20.0f}};
    std::string error;
    EXPECT_TRUE(data.PrepareData(error)) << error;
    // Set before the hero is loaded, so whatever its components read when they start already shows
    // weapon level 1.
    DataManager::PlayerData()->Equipments.at(EquipmentType::Weapon)->Level = 1;

    // The Animator and the collider sit on children and not beside the mediator, so both have to
    // be found across the hierarchy.
    engine::SceneObject& hero = Load(R"({"name": "Hero", "components": [
        {"type": "PlayerEquipment"}, {"type": "PlayerHealth"}, {"type": "PlayerAnimator"},
        {"type": "PlayerMediator"}],
      "children": [{"name": "Model", "components": [{"type": "Animator"}]},
                   {"name": "Body", "components": [{"type": "BoxCollider"}]}]})");
    animator_ = Find("Model")->GetComponent<engine::Animator>();
    // The controller has to be in place before the first frame, or the hero would start with an
    // animator that lacks these parameters.
    animator_->SetController(ParseController(kCharacterController));
    mediator_ = hero.GetComponent<PlayerMediator>();
    Step();
  }

  int32_t Level(EquipmentType type) const {
    return DataManager::PlayerData()->Equipments.at(type)->Level;
  }
  glm::vec3 Facing() const { return mediator_->GetTransform().Forward(); }

  engine::Animator* animator_ = nullptr;
  PlayerMediator* mediator_ = nullptr;
  // Constructed before the constructor body runs, so it also hears what is raised while the hero
  // loads. A test that compares the whole event list clears it first.
  BusRecorder bus_;
};

TEST_F(PlayerMediatorTest, CollectedResourcesGoToTheCommittedCountsAndThePendingTransaction) {
  // The flag picks the count: false reads the committed one, true the one with the pending
  // transaction. Both are compared with their starting values, so the test holds whatever the
  // player already owns.
  const int32_t committed = ResourceManager::GetResourceCountByType(ResourceType::WOOD, false);
  const int32_t pending = ResourceManager::GetResourceCountByType(ResourceType::WOOD, true);
  mediator_->Collect({ResourceType::WOOD, 3});
  EXPECT_EQ(ResourceManager::GetResourceCountByType(ResourceType::WOOD, false), committed + 3);
  EXPECT_EQ(ResourceManager::GetResourceCountByType(ResourceType::WOOD, true), pending + 3);
}

TEST_F(PlayerMediatorTest, APunchSwingsAnnouncesItselfAndPutsTheToolInHandUntilTheHandIsCleared) {
  bus_.Clear();
  mediator_->Punch(EquipmentType::Axe);
  EXPECT_TRUE(animator_->GetBool("Punch"));
  EXPECT_EQ(bus_.Events(), (std::vector{GEMP::Events::PlayerPunchAnimation_Start,
                                        GEMP::Events::HandEquipmentChange}))
      << "the swing is announced before the tool changes";
  EXPECT_EQ(mediator_->CurrentEquipment().Type, EquipmentType::Axe);
  EXPECT_EQ(mediator_->CurrentEquipment().Level, Level(EquipmentType::Axe));
  EXPECT_EQ(animator_->GetInteger("EquipmentState"), static_cast<int32_t>(EquipmentType::Axe));

  mediator_->ClearHand();
  EXPECT_EQ(mediator_->CurrentEquipment().Type, EquipmentType::Hand);
  EXPECT_EQ(animator_->GetInteger("EquipmentState"), static_cast<int32_t>(EquipmentType::Hand));
  // The bus was not cleared after the punch, so the single event counted here is the punch's own.
  EXPECT_EQ(bus_.Count(GEMP::Events::PlayerPunchAnimation_Start), 1) << "clearing is no swing";
}

TEST_F(PlayerMediatorTest, DamageAndDeathGoToItsHealthAndItHitsOthersWithItsWeaponsDamage) {
  PlayerHealth& health = *Find("Hero")->GetComponent<PlayerHealth>();
  mediator_->TakeDamage(30.0f);
  EXPECT_EQ(health.CurrentHealth(), 70.0f);

  // A bare object with a recording mediator is enough of a foe: the recorded list shows both how
  // often it was hit and how hard.
  RecordingMediator& foe = Load(R"({"name": "Foe"})").AddComponent<RecordingMediator>();
  mediator_->Atack(foe);
  EXPECT_EQ(foe.damageTaken, std::vector<float>{20.0f}) << "the level 1 weapon's damage";

  mediator_->Kill();
  EXPECT_TRUE(health.IsDead());
  EXPECT_EQ(&mediator_->transform(), &Find("Hero")->GetTransform());
}

TEST_F(PlayerMediatorTest, ACompletedLevelFacesTheCameraInTheHappyState) {
  // The camera stands at (10, 6, 0) and the hero at the origin. With the height dropped the
  // direction is (1, 0, 0); with it kept the hero would lean up by 6 in 10.
  Load(R"({"name": "Camera", "transform": {"position": [10, 6, 0]},
           "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
  // No frame is stepped after this, so the turn and the state change must happen while the event
  // is being emitted.
  GEMP::Emit(GEMP::Events::PlayerCompleteLevel);
  EXPECT_NEAR(glm::distance(Facing(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f) << "level, not tilted up";
  EXPECT_EQ(animator_->GetInteger("State"), 2);
}

TEST_F(PlayerMediatorTest, ShootingFacesTheTargetWithTheRangedWeaponUntilTheShotEnds) {
  // The foe stands 3 units higher, so the expected (0, 0, -1) again requires the height to be left
  // out of the turn.
  RecordingMediator& foe = Load(R"({"name": "Foe", "transform": {"position": [0, 3, -5]}})")
                               .AddComponent<RecordingMediator>();
  mediator_->Shot(foe);
  EXPECT_EQ(animator_->GetInteger("State"), 3);
  EXPECT_EQ(mediator_->CurrentEquipment().Type, EquipmentType::RangeWeapon);
  EXPECT_NEAR(glm::distance(Facing(), glm::vec3(0, 0, -1)), 0.0f, 1e-5f);

  // The controller's clip carries no events, so the test itself makes the call that ends the shot.
  mediator_->I_PlayerShootEnded();
  EXPECT_EQ(animator_->GetInteger("State"), 0);
  EXPECT_EQ(mediator_->CurrentEquipment().Type, EquipmentType::Hand);
}

TEST_F(PlayerMediatorTest, TriggersKnowThePlayerByAColliderOnItOrBelowIt) {
  PlayerMediator* found = nullptr;
  // Body is a child of the hero, so the lookup has to climb from the collider's object to find the
  // mediator.
  EXPECT_TRUE(
      GameUtils::TryGetPlayerMediator(*Find("Body")->GetComponent<engine::BoxCollider>(), found));
  EXPECT_EQ(found, mediator_);

  engine::SceneObject& rock = Load(R"({"name": "Rock", "components": [{"type": "BoxCollider"}]})");
  // `found` still points at the hero here, so the null below shows that a failed lookup overwrites
  // it.
  EXPECT_FALSE(GameUtils::TryGetPlayerMediator(*rock.GetComponent<engine::BoxCollider>(), found));
  EXPECT_EQ(found, nullptr);
}

}  // namespace
