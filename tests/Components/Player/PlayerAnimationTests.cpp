/*
 * Instantiates the Player template on a flat floor and checks the pose, visible tool, trail and
 * clip events that PlayerAnimator brings about. Movement goes in as PlayerInput messages from a
 * stick component; punches, tools, carrying, moods and damage are direct calls. The game then runs
 * frame by frame while the tests read the animator's state and the transforms of named model
 * parts. Clip events reach the fixture through a subscription that stores their ids in order. The
 * last test leaves the clips aside and measures the swing path against tree and rock colliders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/Player/PlayerAnimator.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Path.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "support/GameFixture.h"

namespace {

using ::testing::ElementsAre;

// Sends what the input manager would for a held stick, once per frame.
class StickDriver : public engine::Component {
 public:
  // Sends on each frame while held, a zero direction included, so a test can report a centred
  // stick as well as a released one. The message is a local, so receivers can use the pointer just
  // while Emit runs.
  void OnUpdate() override {
    if (!held) return;
    PlayerInput_Message m(PlayerInputType::DRAG_UP, direction, InputType::Joystick);
    GEMP::Emit(GEMP::Events::PlayerInput, &m);
  }
  bool held = false;
  glm::vec2 direction{0.0f};
};

// The real character on flat ground, with what its clips tell the game written down.
class PlayerAnimationTest : public GameFixture {
 protected:
  // The floor is a box 1 thick centred at y -0.5, which puts its top at y 0.
  PlayerAnimationTest() {
    Register<StickDriver>("StickDriver");
    Load(R"({"name": "Floor", "transform": {"position": [0, -0.5, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]})");
    stick_ = Load(R"({"name": "Driver", "components": [{"type": "StickDriver"}]})")
                 .GetComponent<StickDriver>();
    const size_t before = Log().lines.size();
    player_ = Templates().Instantiate("Player");
    // A throw here also means the destructor never runs, which matters because it dereferences
    // animator_, still null at this point.
    if (!player_) throw LoadFailed("the Player template did not load");
    Step();
    EXPECT_EQ(Log().lines.size(), before) << "the clips find every child they name";
    character_ = player_->GetComponent<PlayerAnimator>();
    animator_ = character_->Animator();
    EXPECT_NE(animator_, nullptr);
    auto* events = animator_->GetSceneObject().GetComponent<AnimationEventListener>();
    subscription_ = events->Subscribe([this](int32_t id) { OnEvent(id); });
  }
  // The handler captures this and writes to ids_, which is gone by the time the base fixture is
  // torn down, so the subscription has to end here.
  ~PlayerAnimationTest() override {
    if (auto* events = animator_->GetSceneObject().GetComponent<AnimationEventListener>())
      events->Unsubscribe(subscription_);
  }

  // A part of the character's model by name; the test stops when there is none.
  engine::SceneObject& Part(const char* name) const {
    engine::SceneObject* found = player_->FindInChildren(name);
    if (!found) throw LoadFailed(std::string("no part named ") + name);
    return *found;
  }
  // Maps the 0 to 360 reading to a signed one, so a part tipped slightly back reads 350 - 360 =
  // -10 and can be compared with small limits on both sides of zero.
  float Angle(const char* part, int axis) const {
    float degrees = Part(part).GetTransform().LocalEulerAngles()[axis];
    return degrees > 180.0f ? degrees - 360.0f : degrees;
  }
  // Where a part is in the character's own space: x right, y up, z ahead.
  glm::vec3 Where(const char* part) const {
    return player_->GetTransform().InverseTransformPoint(Part(part).GetTransform().Position());
  }
  bool Shown(const char* part) const { return Part(part).ActiveInHierarchy(); }
  bool In(const char* state) const { return animator_->IsInState(state); }
  engine::TrailRenderer& Trail() const {
    return *player_->GetComponentInChildren<engine::TrailRenderer>(true);
  }

  // The trail is sampled inside the event, since its state may have moved on by the time a Step
  // returns. Reading Emitting at kTrailStartEvent counts on the trail having been switched on
  // before this handler is called.
  void OnEvent(int32_t id) {
    ids_.push_back(id);
    if (id == PlayerAnimator::kTrailStartEvent) emittingAtStart_ = Trail().Emitting();
    if (id == 0) pointsAtSweepStart_ = Trail().Points().size();
    if (id == 1) pointsAtSweepEnd_ = Trail().Points().size();
  }

  engine::SceneObject* player_ = nullptr;
  PlayerAnimator* character_ = nullptr;
  engine::Animator* animator_ = nullptr;
  StickDriver* stick_ = nullptr;
  AnimationEventListener::HandlerId subscription_ = 0;
  std::vector<int32_t> ids_;
  bool emittingAtStart_ = false;
  size_t pointsAtSweepStart_ = 0;
  size_t pointsAtSweepEnd_ = 0;
};

TEST_F(PlayerAnimationTest, TheStickSetsSpeedAndTheLegsWalkWithFootSteps) {
  EXPECT_TRUE(In("Idle"));
  stick_->held = true;
  stick_->direction = {0, 1};
  StepUntil([&] { return In("Walk"); }, 10);
  EXPECT_NEAR(animator_->GetFloat("Speed"), 1.0f, 0.02f) << "full deflection, unobstructed";
  float swing = 0.0f;
  // Keeps the peak over 30 frames, since a single frame could catch the leg passing through zero.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    swing = std::max(swing, std::abs(Angle("HipLeft", 0)));
    EXPECT_NEAR(Angle("HipLeft", 0), -Angle("HipRight", 0), 0.5f) << "the legs swing in turn";
  }
  EXPECT_GT(swing, 25.0f);
  // Half a second at full speed is a stride and a quarter: a step event for each foot down.
  const auto steps = std::count(ids_.begin(), ids_.end(), 400);
  // Two footfalls a stride make 2.5 for those 1.25 strides, so 2 or 3 events fit, depending on
  // where in the stride the count begins.
  EXPECT_GE(steps, 2);
  EXPECT_LE(steps, 3);

  // The stick stays held at zero until Idle is reached, so the stop comes from a zero message and
  // not from messages ceasing.
  stick_->direction = {0, 0};
  StepUntil([&] { return In("Idle"); }, 10);
  stick_->held = false;
  Step(20);
  EXPECT_NEAR(Angle("HipLeft", 0), 0.0f, 0.01f) << "standing, the legs hang straight";
}

TEST_F(PlayerAnimationTest, APunchSwingsTheToolInHandWithTheSweepAndTrailEventsInOrder) {
  struct Case {
    EquipmentType tool;
    const char* state;
    const char* shown;
    const char* hidden;
  };
  for (const Case& c : {Case{EquipmentType::Axe, "AxeSwing", "Axe", "Pick"},
                        Case{EquipmentType::Pick, "PickSwing", "Pick", "Axe"}}) {
    SCOPED_TRACE(c.state);
    // Both rows share one character, so what the first swing recorded has to go for the exact list
    // below to hold.
    ids_.clear();
    emittingAtStart_ = false;
    EXPECT_FALSE(Shown(c.shown)) << "put away before the swing";
    // Punch and Equip both come before the Step, so the state reached after this one frame depends
    // on the tool as well as on the punch.
    character_->Punch();
    character_->Equip(c.tool);
    Step();
    ASSERT_TRUE(In(c.state));
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_FALSE(Shown(c.hidden));
    EXPECT_FALSE(Trail().Emitting()) << "not before 300";
    // The interactor clears the hand when the sweep ends; the swing plays on to its end.
    StepUntil([&] { return std::count(ids_.begin(), ids_.end(), 1) == 1; }, 60);
    character_->Equip(EquipmentType::Hand);
    StepUntil([&] { return In("Idle"); }, 60);
    // ElementsAre wants exactly these ids, so a repeated sweep event or a foot step during the
    // swing fails too. 301 has to arrive although the hand was cleared after 1.
    EXPECT_THAT(ids_, ElementsAre(300, 0, 1, 301));
    EXPECT_TRUE(emittingAtStart_) << "started by 300";
    EXPECT_GT(pointsAtSweepEnd_, pointsAtSweepStart_) << "the trail draws the sweep";
    EXPECT_FALSE(Trail().Emitting()) << "stopped by 301";
    EXPECT_FALSE(Shown(c.shown)) << "put away once the swing is over";
  }
}

TEST_F(PlayerAnimationTest, AToolStillCalledForAtTheEndSwingsAgainWithoutDroppingIt) {
  character_->Punch();
  character_->Equip(EquipmentType::Axe);
  Step();
  ASSERT_TRUE(In("AxeSwing"));
  // What standing in a tree's start area does on every physics step.
  bool dropped = false;
  // 80 frames leave time for one swing to end and another to begin. The flag latches, so a single
  // frame without the axe is enough to fail.
  for (int frame = 0; frame < 80; ++frame) {
    character_->Punch();
    character_->Equip(EquipmentType::Axe);
    Step();
    dropped = dropped || !Shown("Axe");
  }
  EXPECT_GE(std::count(ids_.begin(), ids_.end(), 0), 2) << "a second swing began";
  EXPECT_FALSE(dropped);
}

TEST_F(PlayerAnimationTest, HoldingHappyAndHurtEachHaveTheirPose) {
  character_->SetHold(true);
  StepUntil([&] { return In("CarryIdle"); }, 5);
  Step(10);
  for (const char* hand : {"HandLeft", "HandRight"})
    EXPECT_GT(Where(hand).z, 0.5f) << hand << " held out in front";
  stick_->held = true;
  stick_->direction = {1, 0};
  StepUntil([&] { return In("CarryWalk"); }, 10);
  stick_->held = false;
  character_->SetHold(false);

  character_->SetState(PlayerAnimator::kStateHappy);
  StepUntil([&] { return In("Happy"); }, 10);
  Step(15);
  for (const char* hand : {"HandLeft", "HandRight"})
    EXPECT_GT(Where(hand).y, Where("Head").y) << hand << " up in a cheer";
  EXPECT_GT(Part("Root").GetTransform().LocalPosition().y, 0.05f) << "off the ground";
  character_->SetState(PlayerAnimator::kStateNormal);
  StepUntil([&] { return In("Idle"); }, 5);

  character_->ReceiveDamage();
  Step();
  EXPECT_TRUE(In("Hurt"));
  Step(4);
  EXPECT_LT(Angle("Root", 0), -5.0f) << "knocked back";
  // Nothing resets the hurt state here; the character has to come back to Idle by itself within 40
  // frames.
  StepUntil([&] { return In("Idle"); }, 40);
}

// The interactor casts level rays a metre above the path's points, toward them; they must pass
// through the struck sides of trees and rocks.
TEST_F(PlayerAnimationTest, TheSwingPathIsAnArcInFrontWhoseRaysMeetTreesAndRocks) {
  auto* path = player_->FindInChildren("SwingPath")->GetComponent<engine::Path>();
  ASSERT_NE(path, nullptr);
  // Away from the origin and turned, a path whose points ignored the character's transform would
  // miss the limits below. Subtracting the position leaves offsets along the world axes, with x
  // ahead.
  player_->GetTransform().SetPosition({3, 0, -2});
  player_->GetTransform().SetEulerAngles({0, 90, 0});  // facing +x, its left is +z
  const glm::vec3 at = player_->GetTransform().Position();
  const glm::vec3 start = path->PointAtFraction(0.0f) - at;
  const glm::vec3 middle = path->PointAtFraction(0.5f) - at;
  const glm::vec3 end = path->PointAtFraction(1.0f) - at;
  EXPECT_GT(start.z, 0.5f) << "from the left";
  EXPECT_LT(end.z, -0.5f) << "to the right";
  EXPECT_NEAR(middle.z, 0.0f, 1e-3f) << "straight ahead halfway";
  for (const glm::vec3& p : {start, middle, end}) {
    EXPECT_GT(p.x, 0.4f) << "in front";
    EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 1.2f, 0.01f) << "1.2 out";
    EXPECT_NEAR(p.y, start.y, 1e-4f) << "level";
  }
  // With the character at y 0 this is the path's own height plus 1. The 0.1 margins below keep a
  // ray from just grazing the collider's top or bottom.
  const float rayHeight = at.y + start.y + 1.0f;
  for (const char* target : {"Tree", "Rock"}) {
    engine::SceneObject* placed = Templates().Instantiate(target);
    ASSERT_NE(placed, nullptr) << target;
    auto* side = placed->FindInChildren("HitArea")->GetComponent<engine::Collider>();
    ASSERT_NE(side, nullptr) << target;
    const engine::Bounds bounds = side->GetBounds();
    EXPECT_GT(rayHeight, bounds.min.y + 0.1f) << target;
    EXPECT_LT(rayHeight, bounds.max.y - 0.1f) << target;
  }
}

}  // namespace
