/*
 * Follows a resource area through its whole cycle: hits are counted up to HitToDestroy, the last
 * one takes the object out of play with its colliders off, and after 5 s it returns with the count
 * at zero. Rock builds the scene and fills the fixture's pointers and counters, which the tests
 * and the other helpers then use, so it has to be called first. Interact strikes and drives the
 * animator, while CompleteInteract ends the swing and either frees the area for the next hit or
 * clears the object. Time passes only through Step, so the return is checked by counting frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Character/RecordingMediator.h"
#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/InteractableArea/AreaTrigger.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/InteractableArea/StartInteractingArea.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "support/GameFixture.h"

namespace {

// Every "Action" plays the hit clip, whose first moment sends event 7, so the events count the
// triggers the animator really took.
constexpr const char* kTreeController = R"({
  "parameters": [{"name": "State", "type": "Int"}, {"name": "Action", "type": "Trigger"}],
  "states": [
    {"name": "Stand", "clip": {"length": 1, "loop": true}},
    {"name": "Hit", "clip": {"length": 0.1, "events": [{"time": 0, "id": 7}]}}],
  "defaultState": "Stand",
  "transitions": [
    {"from": "AnyState", "to": "Hit", "canTransitionToSelf": true,
     "conditions": [{"parameter": "Action", "mode": "Trigger"}]},
    {"from": "Hit", "to": "Stand", "exitTime": 1}]})";

class ResourceAreaTest : public GameFixture {
 protected:
  // A rock worked with a pick of level 1 or more: its area and a collider on the rock, its start
  // area and a further volume below it, its animator on the model.
  ResourceArea& Rock(int hitToDestroy, bool withAnimator = true) {
    // Only the reference is left out; the model and its Animator are built either way, so a test
    // can check that an animator the area was not given stays untouched.
    const std::string animator =
        withAnimator ? R"(, "ResourceAnimator": {"ref": "model"})" : std::string();
    engine::SceneObject& rock = Load(R"({"name": "Rock", "components": [
        {"type": "BoxCollider"},
        {"type": "ResourceArea", "fields": {"_interactingMask": "Pick", "_equipmentLevel": 1,
          "HitToDestroy": )" + std::to_string(hitToDestroy) +
                                     R"(, "StartInteractingArea": {"ref": "start"},
          "ResourceByHit": {"Type": "METAL", "Count": 1})" +
                                     animator + R"(}}],
      "children": [
        {"name": "Model", "id": "model", "components": [{"type": "Animator"}]},
        {"name": "Start", "id": "start", "components": [
          {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}},
          {"type": "StartInteractingArea", "fields": {"_interactingMask": "Pick",
                                                      "_interactableEquipment": "Pick"}}]},
        {"name": "Edge", "components": [{"type": "BoxCollider"}, {"type": "AreaTrigger"}]}]})");
    animator_ = Find("Model")->GetComponent<engine::Animator>();
    animator_->SetController(ParseController(kTreeController));
    auto& listener = Find("Model")->AddComponent<AnimationEventListener>();
    // Adds 1 for event 7 and 0 for other ids.
    listener.Subscribe([this](int32_t id) { actions_ += id == 7; });
    area_ = rock.GetComponent<ResourceArea>();
    start_ = Find("Start")->GetComponent<StartInteractingArea>();
    // The handlers write to the fixture's counters, which outlive the rock; a test that builds a
    // second rock has to reset them.
    area_->OnCleared.Add([this] { ++cleared_; });
    area_->OnRestored.Add([this] { ++restored_; });
    hero_ = &Load(R"({"name": "Hero"})").AddComponent<RecordingMediator>();
    hero_->Hold(EquipmentType::Pick, 1);
    Step();
    return *area_;
  }
  std::vector<bool> CollidersOn() const {
    std::vector<bool> on;
    // The search takes in the rock's own collider as well as those of its children.
    for (auto* collider : Find("Rock")->GetComponentsInChildren<engine::Collider>())
      on.push_back(collider->Enabled());
    return on;
  }
  // One swing: the strike, a frame of animation, the swing's end.
  void Swing() {
    area_->Interact(*hero_);
    Step();
    area_->CompleteInteract();
  }

  engine::Animator* animator_ = nullptr;
  ResourceArea* area_ = nullptr;
  StartInteractingArea* start_ = nullptr;
  RecordingMediator* hero_ = nullptr;
  int actions_ = 0;
  int cleared_ = 0;
  int restored_ = 0;
};

// One entry for each collider Rock builds: the box on the rock, the sphere on Start and the box on
// Edge.
const std::vector<bool> kAllOn(3, true);
const std::vector<bool> kAllOff(3, false);

TEST_F(ResourceAreaTest, EachHitPlaysItsCountTheLastClearsTheObjectAndItComesBackAfterItsTime) {
  // With 4 there are hits that leave the object standing; with 1 the first hit is also the last.
  for (int hitToDestroy : {4, 1}) {
    SCOPED_TRACE("HitToDestroy " + std::to_string(hitToDestroy));
    ResourceArea& area = Rock(hitToDestroy);
    EXPECT_TRUE(area.VibroOnInteract) << "forced on";
    for (int hit = 1; hit <= hitToDestroy; ++hit) {
      SCOPED_TRACE("hit " + std::to_string(hit));
      area.Interact(*hero_);
      EXPECT_TRUE(area.IsInteracting());
      Step();
      // State carries the number of the hit, so it runs 1, 2, 3, 4 in the first round.
      EXPECT_EQ(animator_->GetInteger("State"), hit);
      EXPECT_EQ(actions_, hit);
      EXPECT_EQ(hero_->collected.size(), 0u) << "a hit gives nothing itself";
      // Switched off before each completion, so that finding it free afterwards proves that
      // completing the rock released it.
      start_->DisableInteracting();
      area.CompleteInteract();
      // The last completion has the opposite result: both areas stay busy, as checked after the
      // loop.
      if (hit == hitToDestroy) break;
      EXPECT_FALSE(area.IsInteracting());
      EXPECT_FALSE(start_->IsInteracting()) << "the start area works again";
    }
    // Clearing writes 2 over the hit number, so State goes from 4 to 2 in the first round and from
    // 1 to 2 in the second. The second of four hits also shows 2, so State alone does not tell
    // that the object is cleared.
    EXPECT_EQ(animator_->GetInteger("State"), 2);
    EXPECT_EQ(CollidersOn(), kAllOff);
    EXPECT_TRUE(area.IsInteracting());
    EXPECT_TRUE(start_->IsInteracting()) << "the start area is switched off";
    EXPECT_EQ(cleared_, 1);

    area.Interact(*hero_);
    // No frame has passed since the clearing, so the two steps put the return between frames 294
    // and 303 after it.
    Step(293);
    EXPECT_EQ(area.HittedTimes(), hitToDestroy) << "out of play: struck or not, still cleared";
    EXPECT_EQ(restored_, 0) << "not before 5 s";
    Step(10);
    EXPECT_EQ(restored_, 1);
    EXPECT_EQ(animator_->GetInteger("State"), 0);
    EXPECT_EQ(CollidersOn(), kAllOn);
    EXPECT_EQ(area.HittedTimes(), 0);
    EXPECT_FALSE(area.IsInteracting());
    EXPECT_FALSE(start_->IsInteracting());
    // Still one per hit: neither the touch while out of play, nor the clearing, nor the return
    // fired Action again.
    EXPECT_EQ(actions_, hitToDestroy);

    // Rock looks its parts up by name, so the old objects must be gone before the next round
    // builds others with the same names.
    Scene().Destroy(*Find("Rock"));
    Scene().Destroy(*Find("Hero"));
    Step();
    actions_ = cleared_ = restored_ = 0;
  }
}

TEST_F(ResourceAreaTest, ARefusedToolCountsNoHit) {
  ResourceArea& area = Rock(4);
  // The level is well above the required 1, so it is the mask that refuses the axe.
  hero_->Hold(EquipmentType::Axe, 5);
  area.Interact(*hero_);
  Step();
  EXPECT_FALSE(area.IsInteracting());
  EXPECT_EQ(area.HittedTimes(), 0);
  EXPECT_EQ(actions_, 0);
}

TEST_F(ResourceAreaTest, ASwingThatMetTheObjectTwiceClearsItOnce) {
  ResourceArea& area = Rock(1);
  auto& edge = *Find("Edge")->GetComponent<AreaTrigger>();
  area.Interact(*hero_);
  // The trigger on Edge passes the touch to the same area, which is already busy with the first
  // one. Its completion comes after the area has been cleared and must not clear it again.
  edge.Interact(*hero_);
  area.CompleteInteract();
  edge.CompleteInteract();
  EXPECT_EQ(cleared_, 1);
  // Long enough for the 5 s to pass; a second clearing could also show here as a second return.
  Step(310);
  EXPECT_EQ(restored_, 1);
}

TEST_F(ResourceAreaTest, WithoutItsAnimatorOrStartAreaItSaysSoAndStillWorks) {
  ResourceArea& area = Rock(2, false);
  EXPECT_TRUE(Log().Contains("ResourceArea on Rock has no ResourceAnimator"));
  // Two swings use up a HitToDestroy of 2, so counting and clearing do not depend on the animator.
  Swing();
  Swing();
  EXPECT_TRUE(area.IsOutOfPlay());
  EXPECT_EQ(animator_->GetInteger("State"), 0) << "an animator it was not given is not driven";
  Step(310);
  EXPECT_FALSE(area.IsOutOfPlay());

  // This one has no start area, animator or collider. When both references are missing, one
  // message names both.
  auto& bare = *Load(R"({"name": "Bare", "components": [
      {"type": "ResourceArea", "fields": {"_interactingMask": "Pick", "HitToDestroy": 1}}]})")
                    .GetComponent<ResourceArea>();
  EXPECT_TRUE(
      Log().Contains("ResourceArea on Bare has no ResourceAnimator and no StartInteractingArea"));
  // The hero is the one Rock made, still holding the pick that this mask asks for.
  bare.Interact(*hero_);
  bare.CompleteInteract();
  EXPECT_TRUE(bare.IsOutOfPlay());
  Step(310);
  EXPECT_FALSE(bare.IsInteracting());
}

}  // namespace
