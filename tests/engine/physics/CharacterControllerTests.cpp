#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "support/SceneFixture.h"

namespace {

using engine::BoxCollider;
using engine::CharacterController;
using engine::SceneObject;

// Moves its controller by a fixed velocity on every physics step, with gravity when asked.
class Walker : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override {
    v.Field("velocity", velocity);
    v.Field("gravity", gravity);
  }
  void OnFixedUpdate() override {
    const float dt = engine::Time::DeltaTime();
    GetComponent<CharacterController>()->Move((velocity + glm::vec3(0, -gravity, 0)) * dt);
  }
  glm::vec3 velocity{0.0f};
  float gravity = 0.0f;
};

constexpr float kStep = 0.02f;

class CharacterControllerTest : public SceneFixture {
 protected:
  CharacterControllerTest() { Register<Walker>("Walker"); }

  // A controller (radius 0.5, height 2, skin 0.08) standing with its feet at y = 0.
  SceneObject& Character(glm::vec3 velocity, float gravity = 0.0f, glm::vec3 at = {0, 0, 0}) {
    SceneObject& object = Scene().CreateObject("Character");
    object.GetTransform().SetPosition(at);
    auto& controller = object.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    auto& walker = object.AddComponent<Walker>();
    walker.velocity = velocity;
    walker.gravity = gravity;
    return object;
  }
  SceneObject& Block(const std::string& name, glm::vec3 position, glm::vec3 size,
                     glm::vec3 euler = {0, 0, 0}) {
    SceneObject& object = Scene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    object.AddComponent<BoxCollider>().SetSize(size);
    return object;
  }
  void Floor() { Block("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
  void StepFor(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f), kStep); }
};

TEST_F(CharacterControllerTest, MovesFreelyAndReportsItsVelocity) {
  SceneObject& character = Character({3, 0, 0});
  StepFor(1.0f);
  EXPECT_NEAR(character.GetTransform().Position().x, 3.0f, 1e-3f);
  const CharacterController& controller = *character.GetComponent<CharacterController>();
  EXPECT_NEAR(controller.Velocity().x, 3.0f, 1e-3f);
  EXPECT_FALSE(controller.IsGrounded()) << "nothing under it";
}

TEST_F(CharacterControllerTest, AWallStopsItAndAnotherColliderOnItsObjectDoesNot) {
  Block("Wall", {5, 1, 0}, {1, 4, 10});
  SceneObject& character = Character({4, 0, 0});
  // A box on the character itself, and a trigger in the way: neither blocks.
  character.AddComponent<BoxCollider>().SetSize({1.5f, 1, 1.5f});
  Block("Area", {2, 1, 0}, {1, 4, 4}).GetComponent<BoxCollider>()->SetTrigger(true);
  StepFor(3.0f);
  const float x = character.GetTransform().Position().x;
  // The wall's face is at 4.5; the capsule keeps its radius and at most its skin away.
  EXPECT_LE(x, 4.0f);
  EXPECT_GE(x, 4.0f - 0.08f - 0.01f);
  EXPECT_NEAR(character.GetComponent<CharacterController>()->Velocity().x, 0.0f, 1e-2f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallMetAtAnAngle) {
  struct Case {
    const char* what;
    glm::vec3 wallEuler;
    glm::vec3 velocity;
  };
  const Case cases[] = {
      {"wall across x, walking diagonally", {0, 0, 0}, {2, 0, 2}},
      {"wall turned 30 degrees, walking along x", {0, 30, 0}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& wall = Block("Wall", {3, 1, 0}, {1, 4, 40}, c.wallEuler);
    SceneObject& character = Character(c.velocity);
    StepFor(2.0f);
    const glm::vec3 p = character.GetTransform().Position();
    const glm::vec3 normal = wall.GetTransform().Right() * -1.0f;
    // Distance of the capsule axis from the wall's near face.
    const float gap = glm::dot(p - (wall.GetTransform().Position() + normal * 0.5f), normal);
    EXPECT_GE(gap, 0.5f - 0.01f) << "never inside the wall";
    EXPECT_LE(gap, 0.5f + 0.08f + 0.01f) << "pressed against it";
    // Along the wall it kept going: the part of the motion that runs along it.
    const glm::vec3 along = c.velocity * 2.0f - glm::dot(c.velocity * 2.0f, normal) * normal;
    EXPECT_GT(glm::dot(p, glm::normalize(along)), glm::length(along) * 0.8f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    Scene().Destroy(wall);
    Scene().Destroy(character);
    Step();
  }
}

// Standing on one floor with its feet a hair above the top (as a restart puts it back), it walks
// onto the next floor of the same height instead of sticking at the seam, with and without
// gravity pressing it down.
TEST_F(CharacterControllerTest, WalksOverTheSeamOntoAnotherFloorOfTheSameHeight) {
  for (const float gravity : {0.0f, 9.8f}) {
    SCOPED_TRACE(testing::Message() << "gravity " << gravity);
    SceneObject& here = Block("Here", {-4, -0.5f, 0}, {8, 1, 8});
    SceneObject& there = Block("There", {4, -0.1f, 0}, {8, 0.2f, 2.4f});
    SceneObject& character = Character({5, 0, 0}, gravity, {-0.02f, 0.0008f, -0.74f});
    StepFor(1.0f);
    EXPECT_GT(character.GetTransform().Position().x, 3.0f) << "stuck at the seam";
    EXPECT_NEAR(character.GetTransform().Position().y, 0.0f, 0.1f);
    for (SceneObject* object : {&here, &there, &character}) Scene().Destroy(*object);
    Step();
  }
}

TEST_F(CharacterControllerTest, GravityLandsItOnTheFloorAndGroundsIt) {
  Floor();
  SceneObject& character = Character({0, 0, 0}, 5.0f, {0, 2, 0});
  const auto& controller = *character.GetComponent<CharacterController>();
  Step(1, kStep);
  EXPECT_FALSE(controller.IsGrounded()) << "still falling";
  StepFor(1.0f);
  EXPECT_TRUE(controller.IsGrounded());
  const float feet = character.GetTransform().Position().y;
  EXPECT_GE(feet, -0.01f);
  EXPECT_LE(feet, 0.08f + 0.01f);
  EXPECT_NEAR(controller.Velocity().y, 0.0f, 0.6f) << "resting, not falling";
}

TEST_F(CharacterControllerTest, ClimbsLedgesUpToTheStepOffsetAndNoHigher) {
  struct Case {
    float ledge;
    bool climbs;
  };
  for (const Case& c : {Case{0.2f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(c.ledge);
    Floor();
    Block("Ledge", {4, c.ledge / 2, 0}, {4, c.ledge, 10});
    SceneObject& character = Character({3, 0, 0}, 5.0f);
    StepFor(2.0f);
    const glm::vec3 p = character.GetTransform().Position();
    if (c.climbs) {
      EXPECT_GT(p.x, 3.0f);
      EXPECT_NEAR(p.y, c.ledge, 0.1f);
    } else {
      EXPECT_LE(p.x, 1.5f);
      EXPECT_NEAR(p.y, 0.0f, 0.1f);
    }
    for (const char* name : {"Floor", "Ledge", "Character"}) Scene().Destroy(*Find(name));
    Step();
  }
}

// Counts the trigger callbacks its object hears.
class TriggerCounter : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
  void OnTriggerExit(engine::Collider&) override { ++exits; }
  int enters = 0;
  int exits = 0;
};

TEST_F(CharacterControllerTest, TriggersHearAControllerWalkingThroughThem) {
  SceneObject& area = Block("Area", {3, 1, 0}, {1, 2, 4});
  area.GetComponent<BoxCollider>()->SetTrigger(true);
  const auto& counter = area.AddComponent<TriggerCounter>();
  SceneObject& character = Character({4, 0, 0});
  StepFor(2.0f);
  EXPECT_GT(character.GetTransform().Position().x, 7.0f) << "a trigger does not block";
  EXPECT_EQ(counter.enters, 1);
  EXPECT_EQ(counter.exits, 1);
}

TEST_F(CharacterControllerTest, ADisabledControllerDoesNotMove) {
  SceneObject& character = Character({3, 0, 0});
  auto& controller = *character.GetComponent<CharacterController>();
  controller.SetEnabled(false);
  controller.Move({1, 0, 0});
  EXPECT_EQ(character.GetTransform().Position(), glm::vec3(0, 0, 0));
}

}  // namespace

namespace {

// A solid that is switched on where a standing character is (a building going up around it)
// puts the character at the nearest free place beside it, on ground, without it moving itself.
TEST_F(CharacterControllerTest, ABoxSwitchedOnAroundItPutsItAtTheNearestFreePlaceBeside) {
  struct Case {
    const char* what;
    glm::vec3 boxAt;
    // The side the character must leave by, on the ground plane.
    glm::vec3 side;
  };
  const Case cases[] = {
      {"off centre: out by the near side", {0.6f, 1, 0}, {-1, 0, 0}},
      {"a wall on the near side: out by the next nearest", {0.6f, 1, 0.4f}, {0, 0, -1}},
  };
  Floor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* wall = c.boxAt.z != 0.0f ? &Block("Wall", {-2.4f, 1, 0}, {1, 4, 20}) : nullptr;
    SceneObject& character = Character({0, 0, 0});
    StepFor(0.1f);
    SceneObject& building = Block("Building", c.boxAt, {3, 2, 3});
    building.SetActive(false);
    StepFor(0.1f);
    building.SetActive(true);
    StepFor(0.1f);
    const glm::vec3 p = character.GetTransform().Position();
    const glm::vec3 fromBox = p - glm::vec3(c.boxAt.x, 0, c.boxAt.z);
    // Clear of the box by the radius, along the side it left by, and no farther than a step.
    const float out = glm::dot(fromBox, c.side);
    EXPECT_GE(out, 1.5f + 0.5f - 0.01f) << "at " << p.x << ", " << p.z;
    EXPECT_LE(out, 1.5f + 0.5f + 0.35f) << "at " << p.x << ", " << p.z;
    EXPECT_NEAR(p.y, 0.0f, 0.01f) << "on the ground";
    if (wall) Scene().Destroy(*wall);
    Scene().Destroy(building);
    Scene().Destroy(character);
    Step(1, kStep);
  }
}

}  // namespace
