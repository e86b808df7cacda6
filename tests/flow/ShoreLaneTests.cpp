#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "Scripts/Components/Unlock/EntityData.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

// The shore of the real chain, walked as a newcomer walks it: one straight drag of the stick
// from where a thing is to where the next one is, never steering around anything.
class ShoreLaneTest : public FlowScene {
 protected:
  void PlayShore() {
    player_ = &LoadIsland("Archipelago");
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
  }
  glm::vec3 At(const std::string& name) const { return Find(name)->GetTransform().Position(); }
  glm::vec3 PlayerAt() const { return player_->GetTransform().Position(); }
  // Puts the character down in front of a thing, on the side that faces the target.
  void StandBeside(glm::vec3 thing, glm::vec3 toward, float distance) {
    glm::vec3 out = toward - thing;
    out.y = 0.0f;
    player_->GetTransform().SetPosition(thing + glm::normalize(out) * distance);
    Step(2);
  }
  // One straight drag toward the point; false when the character stops short of it.
  bool DragTo(glm::vec3 point, float near, int maxFrames) {
    bool there = false;
    for (int frame = 0; frame < maxFrames && !there; ++frame) {
      there = thumb_->SteerToward(point, near);
      Step();
    }
    thumb_->Release();
    return there;
  }

  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
};

TEST_F(ShoreLaneTest, EveryBinHasAStraightLaneToTheGreenCrateAndTheCrateOneToThePlot) {
  PlayShore();
  const glm::vec3 crate = At("Output");
  const glm::vec3 plot = At("HutPlot");
  for (const char* bin : {"CanBin", "CanBin2", "CanBin3", "CanBin4"}) {
    SCOPED_TRACE(bin);
    StandBeside(At(bin), crate, 1.6f);
    // Within the crate's standing area: its outline is 2.6 across.
    EXPECT_TRUE(DragTo(crate, 1.5f, 900)) << "stopped at " << PlayerAt().x << ", " << PlayerAt().z;
    EXPECT_TRUE(DragTo(plot, 0.8f, 900)) << "stopped at " << PlayerAt().x << ", " << PlayerAt().z;
  }
}

TEST_F(ShoreLaneTest, TheHutRisingOnTheCharacterPutsItBesideTheHut) {
  PlayShore();
  player_->GetTransform().SetPosition(At("HutPlot"));
  Step(2);
  Find("HutPlot")->GetComponent<EntityData>()->ChangeState(UnlockState::Open);
  Step(30);
  engine::SceneObject* built = Find("Built");
  ASSERT_TRUE(built && built->ActiveInHierarchy());
  auto* hut = built->GetComponent<engine::BoxCollider>();
  ASSERT_NE(hut, nullptr) << "the hut is solid";
  const engine::Bounds box = hut->GetBounds();
  const float radius = player_->GetComponent<engine::CharacterController>()->Radius();
  const glm::vec3 at = PlayerAt();
  const bool outside = at.x < box.min.x - radius || at.x > box.max.x + radius ||
                       at.z < box.min.z - radius || at.z > box.max.z + radius;
  EXPECT_TRUE(outside) << "the character stands at " << at.x << ", " << at.z;
  EXPECT_LT(glm::distance(at, At("HutPlot")), 3.0f) << "beside it, not far away";
  // And it walks off from there.
  const glm::vec3 before = PlayerAt();
  DragTo(At("Output"), 1.5f, 60);
  EXPECT_GT(glm::distance(PlayerAt(), before), 0.5f);
}

}  // namespace
