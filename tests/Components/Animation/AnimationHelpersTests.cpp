/*
 * Checks small scene helpers by their visible results: particle counts, a pickup's height frame by
 * frame, positions held to a box, and messages on the bus. Objects come from inline JSON or are
 * built by hand, and Step runs the frames they need. The particle, bob and trigger checks depend
 * on the order of their steps, because each starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "Scripts/Components/Animation/BuffMoving.h"
#include "Scripts/Components/Animation/CustomBounds.h"
#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Interfaces/Messages/CharacterMessages.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

class AnimationHelpersTest : public GameFixture {};

TEST_F(AnimationHelpersTest, AStepEventPuffsExactlyOneParticle) {
  engine::SceneObject& feet = Load(R"({"name": "Feet", "components": [
      {"type": "AnimationEventListener", "id": "relay"},
      {"type": "ParticleSystem", "id": "dust",
       "fields": {"playOnAwake": false, "rateOverTime": 0, "startLifetime": 5}},
      {"type": "MoveAnimation",
       "fields": {"_animationEventListener": {"ref": "relay"}, "_particleSystem": {"ref": "dust"}}}]})");
  Step();
  auto& relay = *feet.GetComponent<AnimationEventListener>();
  const auto& dust = *feet.GetComponent<engine::ParticleSystem>();
  struct Case {
    int event;
    int particles;
  };
  // The counts are running totals on one system: 400 adds the first particle, 300 and 401 leave it
  // at 1, and the second 400 makes 2. No frame runs inside the loop, so nothing is emitted or
  // expires between events.
  for (const Case& c : {Case{400, 1}, Case{300, 1}, Case{401, 1}, Case{400, 2}}) {
    relay.OnAnimationEvent(c.event);
    EXPECT_EQ(dust.ParticleCount(), c.particles) << "after event " << c.event;
  }
}

TEST_F(AnimationHelpersTest, ABobRisesToItsHeightAndFallsBackTurningInAFrameAtRest) {
  struct Case {
    float height;
    // Local heights after each frame of 1/8 s, from 1.0 at 1 unit a second.
    std::vector<float> heights;
  };
  // Rising 0.125 a frame, the first bob reaches 1.25 in two frames, spends the third turning
  // there, and is back at 1.0 after the fifth. These are exact binary fractions, so the heights
  // can be compared without a tolerance.
  const Case cases[] = {
      {0.25f, {1.125f, 1.25f, 1.25f, 1.125f, 1.0f, 1.0f, 1.125f}},
      {0.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    engine::SceneObject& pickup = Scene().CreateObject("Pickup");
    pickup.GetTransform().SetLocalPosition({2, 1, 3});
    auto& bob = pickup.AddComponent<BuffMoving>();
    bob.MoveSpeed = 1.0f;
    bob.MoveLocalPosY = c.height;
    for (float expected : c.heights) {
      Step(1, 0.125f);
      const glm::vec3 p = pickup.GetTransform().LocalPosition();
      EXPECT_EQ(p.y, expected);
      EXPECT_EQ(glm::vec2(p.x, p.z), glm::vec2(2, 3));
    }
    Scene().Destroy(pickup);
    Step();
  }
}

TEST_F(AnimationHelpersTest, BoundsClampIntoTheBoxAndMapFractionsOntoItsWidthAndDepth) {
  const CustomBounds& box = *Load(R"({"name": "Area", "components": [{"type": "CustomBounds",
      "fields": {"WorldBounds": {"center": [1, 0, -2], "extents": [2, 1, 4]}}}]})")
                                 .GetComponent<CustomBounds>();
  struct Clamp {
    glm::vec3 in, out;
  };
  // Centre plus or minus extents gives x -1 to 3, y -1 to 1 and z -6 to 2; each axis clamps alone.
  for (const Clamp& c : {Clamp{{0, 0.5f, -3}, {0, 0.5f, -3}}, Clamp{{9, -5, 0}, {3, -1, 0}},
                         Clamp{{-9, 5, -9}, {-1, 1, -6}}, Clamp{{3, 1, 2}, {3, 1, 2}}})
    EXPECT_EQ(box.ClampPositionInBounds(c.in), c.out) << c.in.x << " " << c.in.y << " " << c.in.z;
  // The box is 4 wide and 8 deep: 0.5 gives 2, and -0.25 gives -2, returned in y, whichever plane
  // is asked for.
  for (CustomBounds::WorldPlane plane :
       {CustomBounds::WorldPlane::xy, CustomBounds::WorldPlane::xz, CustomBounds::WorldPlane::yz})
    EXPECT_EQ(box.NormalizedValueToBoundPosition({0.5f, -0.25f}, plane), glm::vec3(2, -2, 0));
}

TEST_F(AnimationHelpersTest, ACollideRelayTellsTheBusOfEntryAndExitWithTheOtherCollider) {
  Load(R"({"name": "Gate", "components": [
      {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}},
      {"type": "GempCollideScript"}]})");
  engine::SceneObject& ball = Load(R"({"name": "Ball", "transform": {"position": [10, 0, 0]},
      "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}, {"type": "Rigidbody"}]})");
  BusRecorder bus;
  const auto& entered = bus.Keep<CollideWithObject_Message>();
  const auto& left = bus.Keep<TriggerExit_Message>();
  Step(2);
  // The gate reaches 1 unit from the origin, so the ball of radius 0.5 overlaps it here and is
  // clear of it at x = 10.
  ball.GetTransform().SetPosition({0, 0, 0});
  Step(3);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].Other, ball.GetComponent<engine::Collider>());
  EXPECT_TRUE(left.empty());
  ball.GetTransform().SetPosition({10, 0, 0});
  Step(3);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].Other, ball.GetComponent<engine::Collider>());
  EXPECT_EQ(entered.size(), 1u);
}

}  // namespace
