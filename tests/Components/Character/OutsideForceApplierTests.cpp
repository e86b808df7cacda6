/*
 * Measures how the push component moves a character, frame by frame, through the change in its
 * position. A new force is blended in over time, gravity is the force it starts with and returns
 * to, and death puts gravity back at once and refuses later changes. In the air the joystick is
 * idle, so the movement is the force alone; the last test adds a floor and a held stick to check
 * the push and the walk together.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Scripts/Components/Character/OutsideForceApplier.h"
#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Components/Player/PlayerHealth.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/physics/CharacterController.h"
#include "support/GameFixture.h"

namespace {

// Sends what the input manager would for a stick held up, once per frame.
class StickHeldUp : public engine::Component {
 public:
  // The message lives on the stack, so listeners can use the pointer only while Emit runs.
  void OnUpdate() override {
    PlayerInput_Message m(PlayerInputType::DRAG_UP, glm::vec2(0, 1), InputType::Joystick);
    GEMP::Emit(GEMP::Events::PlayerInput, &m);
  }
};

class OutsideForceApplierTest : public GameFixture {
 protected:
  // The type has to be registered before a test loads JSON that names it.
  OutsideForceApplierTest() { Register<StickHeldUp>("StickHeldUp"); }

  // The character as the game has it: controller, mover, equipment, health and the push.
  engine::SceneObject& Character(glm::vec3 at) {
    // The coordinates are written as text and spliced into the JSON, so the character is created
    // in place rather than moved there afterwards.
    const std::string position =
        std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z);
    engine::SceneObject& hero =
        Load(R"({"name": "Hero", "transform": {"position": [)" + position + R"(]},
                 "components": [
                   {"type": "CharacterController", "fields": {"center": [0, 1, 0]}},
                   {"type": "JoystickMove"}, {"type": "PlayerEquipment"},
                   {"type": "PlayerHealth"}, {"type": "OutsideForceApplier"}]})");
    return hero;
  }
  glm::vec3 HeroAt() const { return Find("Hero")->GetTransform().Position(); }
  // How far the character moves in the next frame.
  glm::vec3 NextMove(float dt = 1.0f / 60.0f) {
    const glm::vec3 before = HeroAt();
    Step(1, dt);
    return HeroAt() - before;
  }
};

// Compares by distance, so one tolerance covers all three axes, and prints the actual vector on
// failure.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(OutsideForceApplierTest, ANewForceIsEasedIntoAndGravityComesBackByDefault) {
  // In the air, so every push moves the character by exactly the force.
  engine::SceneObject& hero = Character({0, 50, 0});
  auto& push = *hero.GetComponent<OutsideForceApplier>();
  const glm::vec3 gravity(0, -0.3f, 0);
  ExpectNear(NextMove(), gravity, "gravity from the start");

  const glm::vec3 wind(0.6f, 0, 0);
  push.SetOutsideForce(wind);
  glm::vec3 force = gravity;
  // The expected force is built by the same rule: the share covered is twice the frame time, so
  // 1/60 s gives 1/30. The first frame goes from (0, -0.3) to (0.02, -0.29) in x and y.
  for (int frame = 0; frame < 20; ++frame) {
    force += (wind - force) / 30.0f;
    ExpectNear(NextMove(), force, "a thirtieth of the way each frame at 60 frames a second");
  }
  force += (wind - force) * 0.5f;
  ExpectNear(NextMove(0.25f), force, "half the way in a quarter-second frame");
  // Twice 0.75 would be 1.5, so the share must be capped at 1 for the force to stop exactly at the
  // wind.
  ExpectNear(NextMove(0.75f), wind, "all of it in a long frame, never past");

  push.SetGravity({0, -0.1f, 0});
  push.SetOutsideForceDefault();
  // A one-second frame covers the whole way, so the new default can be checked without easing.
  ExpectNear(NextMove(1.0f), glm::vec3(0, -0.1f, 0), "the default is the new gravity");
}

TEST_F(OutsideForceApplierTest, AfterDeathOnlyGravityPushesAndForcesAreRefused) {
  engine::SceneObject& hero = Character({0, 50, 0});
  auto& push = *hero.GetComponent<OutsideForceApplier>();
  Step();
  push.SetOutsideForce({0.6f, 0, 0});
  Step(10);
  // Ten frames of wind have built up a sideways force by now; the next move must have none of it
  // left.
  hero.GetComponent<PlayerHealth>()->Kill();
  ExpectNear(NextMove(), glm::vec3(0, -0.3f, 0), "back to gravity at once");
  push.SetOutsideForce({0.6f, 0, 0});
  // Refused like the force: the move below is still at the -0.3 from before the death.
  push.SetGravity({0, -0.2f, 0});
  push.SetOutsideForceDefault();
  ExpectNear(NextMove(1.0f), glm::vec3(0, -0.3f, 0), "neither a force nor the default is taken");

  // Destroyed, the push no longer hears the death of a character that lives on.
  Scene().Destroy(push);
  // The destruction is carried out by this frame; push refers to a dead component from here on.
  // The respawn makes the second Kill a real death, which a leftover listener would hear.
  Step();
  hero.GetComponent<PlayerHealth>()->Respawn();
  hero.GetComponent<PlayerHealth>()->Kill();
  EXPECT_TRUE(hero.GetComponent<PlayerHealth>()->IsDead());
}

TEST_F(OutsideForceApplierTest, WithTheJoystickItKeepsTheCharacterOnTheFloorWalking) {
  // A box 1 high centred at -0.5 has its top at y = 0, the height the checks below expect.
  Load(R"({"name": "Floor", "transform": {"position": [0, -0.5, 0]},
           "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]})");
  engine::SceneObject& hero = Character({0, 1, 0});
  StepUntil([&] { return hero.GetComponent<engine::CharacterController>()->IsGrounded(); }, 10);
  EXPECT_NEAR(HeroAt().y, 0.0f, 0.1f) << "dropped onto the floor, within the skin";
  std::vector<float> reported;
  hero.GetComponent<JoystickMove>()->AddOnMoveListener([&](float v) { reported.push_back(v); });
  Load(R"({"name": "Stick", "components": [{"type": "StickHeldUp"}]})");
  const glm::vec3 start = HeroAt();
  // Height is checked in each frame, because a hop or a sinking between start and end would not
  // show in the total.
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    ASSERT_NEAR(HeroAt().y, 0.0f, 0.1f) << "on the floor at frame " << frame;
  }
  // Only x and z are measured, so settling within the skin does not count as walking.
  const glm::vec3 walked = HeroAt() - start;
  const float speed = static_cast<float>(DataManager::BaseDataSO()->PlayerSpeed);
  EXPECT_NEAR(glm::length(glm::vec2(walked.x, walked.z)), speed, 0.05f) << "a second's walk";
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back(), 1.0f, 1e-3f) << "the push does not slow the reported walk";
  Scene().Destroy(*Find("Stick"));
}

}  // namespace
