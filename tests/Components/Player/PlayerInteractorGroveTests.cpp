#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <string_view>

#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Components/Player/PlayerInteractor.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "flow/GroveScene.h"
#include "support/BusRecorder.h"

namespace {

// The grove's trees and rocks worked with the stick, at the frame rate of the test's row: 60 a
// second, and 15 or 10, as a software-drawn window runs. A person walks toward the target and lets
// go of the stick once the character swings.
class GroveWorkTest : public GroveScene, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { frame_ = 1.0f / static_cast<float>(GetParam()); }
  int Frames(float seconds) const { return static_cast<int>(std::ceil(seconds / frame_)); }
  int Swings() const { return bus_.Count(GEMP::Events::PlayerPunchAnimation_Start); }

  // From a point 4 m off the target on that side: walks at it (or, passing, along the side of it
  // 1.2 m away) until a swing starts, lets go and waits for the hit. False, with what happened,
  // when either does not come in time.
  ::testing::AssertionResult ApproachHits(std::string_view name, float angle,
                                          bool passing = false) {
    engine::SceneObject& target = OnGrove(name);
    auto& area = *target.GetComponentInChildren<ResourceArea>();
    auto& interactor = *player_->GetComponent<PlayerInteractor>();
    const glm::vec3 at = target.GetTransform().Position();
    // Where the target's start area meets the character's body.
    const float reach =
        target.FindInChildren("StartArea")->GetComponent<engine::SphereCollider>()->Radius() +
        player_->GetComponent<engine::CharacterController>()->Radius();
    const glm::vec3 side(std::cos(angle), 0.0f, std::sin(angle));
    WalkTo(at + side * 4.0f, 0.3f, Frames(15.0f));
    const glm::vec3 aim = passing ? at - side * 8.0f + glm::vec3(-side.z, 0.0f, side.x) * 1.2f : at;
    thumb_->Release();
    // The last approach's swing ends and a cleared target grows back first.
    for (int i = 0; i < Frames(60.0f) && (area.IsOutOfPlay() || interactor.IsInteracting); ++i)
      Play(1);
    // Swings at a neighbour on the way do not count: only one that starts within reach.
    const int hits = area.HittedTimes();
    int swings = -1;
    for (int frames = 0; frames < Frames(3.0f); ++frames) {
      const glm::vec3 here = Here();
      const bool near = glm::length(glm::vec2(here.x - at.x, here.z - at.z)) < reach;
      if (near && swings < 0) swings = Swings();
      if (swings >= 0 && Swings() != swings) break;
      thumb_->SteerToward(aim, 0.5f);
      Play(1);
    }
    thumb_->Release();
    if (swings < 0 || Swings() == swings)
      return ::testing::AssertionFailure() << "no swing at " << name << " from " << angle;
    for (int frames = 0; frames < Frames(1.5f); ++frames) {
      if (area.HittedTimes() != hits || area.IsOutOfPlay()) return ::testing::AssertionSuccess();
      Play(1);
    }
    const glm::vec3 here = Here();
    return ::testing::AssertionFailure()
           << name << " from " << angle << ": " << Swings() - swings << " swings, no hit, standing "
           << glm::length(glm::vec2(here.x - at.x, here.z - at.z)) << " m off";
  }

  BusRecorder bus_;
};

TEST_P(GroveWorkTest, EveryApproachToATreeOrARockStartsTheSwingsAndTheyHit) {
  LoadGrove(1);
  for (const char* name : {"Tree3", "Rock5"})
    for (int side = 0; side < 8; ++side)
      EXPECT_TRUE(ApproachHits(name, static_cast<float>(side) * 3.14159265f / 4.0f));
}

// Walking past a tree and stopping beside it, or with it behind, still works it.
TEST_P(GroveWorkTest, StoppingBesideATreeOrARockWhileWalkingPastWorksIt) {
  LoadGrove(1);
  for (const char* name : {"Tree3", "Rock5"})
    for (int side = 0; side < 8; side += 2)
      EXPECT_TRUE(ApproachHits(name, static_cast<float>(side) * 3.14159265f / 4.0f, true));
}

// A pick bought at the station works at once on every rock.
TEST_P(GroveWorkTest, APickBoughtAtTheStationBreaksTheRocksAtOnce) {
  LoadGrove();
  PlayerEquipment& equipment = *player_->GetComponent<PlayerEquipment>();
  ResourceManager::AddResourceByType(ResourceType::WOOD, 3, false);
  // Round the bench to the trigger in front of it.
  const engine::Transform& station = OnGrove("PickStation").GetTransform();
  ASSERT_TRUE(WalkTo(station.TransformPoint({2.0f, 0.0f, 1.2f})));
  ASSERT_TRUE(WalkTo(station.TransformPoint({2.0f, 0.0f, -1.4f})));
  ASSERT_TRUE(WalkTo(station.TransformPoint({0.0f, 0.0f, -1.4f})));
  Play(Frames(0.5f));
  ASSERT_TRUE(Shown("UIEntityUpgradeEquipmentPanel"));
  const glm::vec2 button =
      Find("UpgradeButton")->GetComponent<engine::RectTransform>()->WorldRect().Center();
  engine::Input::Current().PressPointer(button);
  Play(2);
  engine::Input::Current().ReleasePointer(button);
  Play(2);
  ASSERT_EQ(equipment.GetEquipmentLevel(EquipmentType::Pick), 1);

  for (const auto& [rock, side] :
       {std::pair{"Rock5", 3.4f}, std::pair{"Rock3", 2.4f}, std::pair{"Rock4", 1.57f}})
    EXPECT_TRUE(ApproachHits(rock, side));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GroveWorkTest, ::testing::Values(60, 15, 10),
                         [](const auto& row) { return std::to_string(row.param) + "fps"; });

}  // namespace
