/*
 * Tests camera placement from both ends of the bus: what the player's rig sends, and how the two
 * managers react to moves and rotations. Scenes are loaded from JSON, messages are emitted
 * directly, and Step advances frames of a chosen length so that easing can be computed by hand. A
 * forced move must show as soon as Emit returns, an unforced one after the next frame.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/Manager/CameraManager.h"
#include "Scripts/Manager/CameraManagerAnimation.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Transform.h"
#include "support/GameFixture.h"

namespace {

// The last camera messages, copied while they are delivered.
struct CameraLog : ICameraMoveTo, ICameraRotation {
  // Registers this object's address with the bus, and the destructor takes it off again, so the
  // log must stay in place while it lives.
  CameraLog() { GEMP::AddAllInterfaceListeners(this); }
  ~CameraLog() override { GEMP::RemoveAllInterfaceListeners(this); }
  void I_CameraMoveTo(Payload* data) override {
    if (auto* m = As<CameraMoveTo_Message>(data)) move = *m;
  }
  void I_CameraRotation(Payload* data) override {
    if (auto* m = As<CameraRotation_Message>(data)) rotation = *m;
  }
  // Empty until a first message arrives, which lets a test tell silence from a message with zero
  // values. Later messages overwrite earlier ones.
  std::optional<CameraMoveTo_Message> move;
  std::optional<CameraRotation_Message> rotation;
};

class CameraFollowTest : public GameFixture {
 protected:
  // A rig with the manager's offset of (0, 1, 0), its camera as a child.
  CameraManagerAnimation& Animated(const std::string& fields = "") {
    // The extra text is spliced in behind "Speed": 2, inside the fields object, so a non-empty
    // argument has to begin with a comma.
    Load(R"({"name": "Cameras", "components": [{"type": "CameraManagerAnimation", "fields": {
               "CameraParent": {"ref": "rig"}, "OffsetFromDestination": [0, 1, 0],
               "Speed": 2)" +
         fields + R"(}}],
             "children": [{"name": "Rig", "id": "rig", "transform": {"position": [5, 5, 5]},
               "children": [{"name": "Eye", "components": [
                 {"type": "Camera", "fields": {"isMain": true}}]}]}]})");
    return *Find("Cameras")->GetComponent<CameraManagerAnimation>();
  }
  engine::Transform& Rig() const { return Find("Rig")->GetTransform(); }
  static void MoveTo(glm::vec3 end, bool force) {
    // The message lives on this stack frame and is gone after the call, which is why a listener
    // that wants to keep it has to copy it.
    CameraMoveTo_Message m(end, force);
    GEMP::Emit(GEMP::Events::CameraMoveTo, &m);
  }

  CameraLog log_;
};

TEST_F(CameraFollowTest, ThePlayerRigKeepsItsFacingAndSendsWhereTheCameraBelongs) {
  Load(R"({"name": "Hero", "transform": {"position": [2, 0, 3], "rotation": [0, 130, 0]},
           "children": [{"name": "CameraRig", "components": [{"type": "PlayerCameraController",
             "fields": {"CameraParent": {"ref": "parent"}, "CameraTarget": {"ref": "target"}}}],
             "children": [{"name": "CameraParent", "id": "parent", "transform": {"position": [-8, 12, -8]}},
                          {"name": "CameraTarget", "id": "target", "transform": {"position": [0, 1, 0]}}]}]})");
  Step();
  EXPECT_NEAR(glm::distance(Find("CameraRig")->GetTransform().Forward(), glm::vec3(0, 0, 1)), 0.0f,
              1e-5f)
      << "the character's turn does not turn the rig";
  ASSERT_TRUE(log_.move && log_.rotation);
  // The hero at (2, 0, 3) plus the camera parent's (-8, 12, -8) gives (-6, 12, -5). Had the 130
  // degree turn reached the rig, the offset would point elsewhere.
  EXPECT_NEAR(glm::distance(log_.move->EndPosition, glm::vec3(-6, 12, -5)), 0.0f, 1e-4f);
  EXPECT_TRUE(log_.move->ForceMove);
  EXPECT_TRUE(log_.rotation->Force);
  const glm::vec3 look = log_.rotation->Rotation * glm::vec3(0, 0, 1);
  // From the parent at (-8, 12, -8) to the target at (0, 1, 0) is (8, -11, 8). Two unit vectors
  // with a dot product of 1 point the same way.
  EXPECT_NEAR(glm::dot(look, glm::normalize(glm::vec3(8, -11, 8))), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(log_.rotation->Rotation * glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 0.0f,
              1e-5f)
      << "no roll: the camera's right stays level";
}

TEST_F(CameraFollowTest, AForcedMovePlacesTheRigAtOnceAndTheFrameThenLeavesItThere) {
  Animated();
  Step();
  EXPECT_EQ(Rig().Position(), glm::vec3(5, 5, 5)) << "no move asked for: the rig stays put";
  MoveTo({10, 4, -2}, true);
  const glm::quat turned = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0));
  CameraRotation_Message r(turned, true);
  GEMP::Emit(GEMP::Events::CameraRotation, &r);
  // The manager subtracts its offset: (10, 4, -2) less (0, 1, 0) is (10, 3, -2). No frame has run
  // since the emit.
  EXPECT_EQ(Rig().Position(), glm::vec3(10, 3, -2));
  Step(5);
  EXPECT_EQ(Rig().Position(), glm::vec3(10, 3, -2));
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(Rig().Rotation(), turned)), 1.0f, 1e-6f);
}

TEST_F(CameraFollowTest, AnEasedMoveFollowsOnlyTheChosenAxesAndSnapsWhenClose) {
  Animated(R"(, "MoveAlongY": false, "MoveAlongZ": false)");
  Step();
  MoveTo({9, 0, 0}, false);
  EXPECT_EQ(Rig().Position(), glm::vec3(5, 5, 5)) << "not forced: nothing moves yet";
  Step(1, 0.1f);
  // k = 0.1 s x Speed 2 of the way along x only.
  EXPECT_NEAR(Rig().Position().x, 5.8f, 1e-4f);
  EXPECT_EQ(Rig().Position().y, 5.0f);
  EXPECT_EQ(Rig().Position().z, 5.0f);

  // Adding 1 to y cancels the manager's offset, leaving a gap of 0.005 in x. Easing would cover
  // 0.2 of that, or 0.001, and miss the exact goal.
  MoveTo(Rig().Position() + glm::vec3(0.005f, 1, 0), false);
  // Worked out before the frame runs, because the rig's position changes in it.
  const float goal = Rig().Position().x + 0.005f;
  Step(1, 0.1f);
  EXPECT_EQ(Rig().Position().x, goal) << "0.005 away is snapped, not eased";
}

TEST_F(CameraFollowTest, ARestartPutsTheRigAtTheOriginUnrotated) {
  Animated();
  MoveTo({1, 2, 3}, true);
  GEMP::Emit(GEMP::Events::GlobalDestroy);
  EXPECT_EQ(Rig().Position(), glm::vec3(0.0f));
  // The scalar part comes first in this constructor, so this is the identity rotation.
  EXPECT_EQ(Rig().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(CameraFollowTest, TheSmoothingManagerJumpsOnAForcedMoveAndKeepsItsZDistance) {
  Load(R"({"name": "Cameras", "components": [{"type": "CameraManager", "fields": {
             "OffsetPosition": [0, 10, -30]}}],
           "children": [{"name": "Eye", "components": [
             {"type": "Camera", "fields": {"isMain": true}}]}]})");
  Step();
  auto& manager = *Find("Cameras")->GetComponent<CameraManager>();
  engine::Transform& eye = Find("Eye")->GetTransform();
  MoveTo({2, 0, 4}, true);
  // Unlike the other manager, this one adds its offset: (2, 0, 4) plus (0, 10, -30) is (2, 10,
  // -26).
  EXPECT_EQ(manager.GetTransform().Position(), glm::vec3(2, 10, -26));
  EXPECT_NEAR(glm::dot(eye.Forward(), glm::normalize(glm::vec3(2, 0, 4) - eye.Position())), 1.0f,
              1e-5f)
      << "the camera faces the look-at point";
  // A frame of 0.1 s: first 0.3 of the way back to where the move found it (the origin), to
  // z = -18.2; then 22.2 from the look-at point with 20 kept closes 0.1 x 2.2 of it.
  Step(1, 0.1f);
  // The result is -17.98, and the order of the two steps matters: closing the distance first would
  // go from -26 to -25 and then to -17.5.
  EXPECT_NEAR(manager.GetTransform().Position().z, -18.2f + 0.22f, 1e-3f);
}

}  // namespace
