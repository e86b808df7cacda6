#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/FlowScene.h"

namespace {

// A player on the first island: the on-screen stick walks the character, the island's rocks
// stop it, the progress record and its file keep where it stands and the camera keeps up.
class WalkingTest : public FlowScene {
 protected:
  void PlayIsland() {
    player_ = &LoadIsland();
    mover_ = player_->GetComponent<JoystickMove>();
    ASSERT_NE(mover_, nullptr);
    mover_->AddOnMoveListener([this](float value) { reported_.push_back(value); });
  }
  // Presses the on-screen stick at its centre and drags it up by that fraction of its radius.
  void HoldStickUp(float fraction) {
    const engine::SceneObject& stick = *Find("Joystick");
    const glm::vec2 centre(stick.GetTransform().Position());
    const float radius = stick.GetComponent<engine::RectTransform>()->Size().y * 0.5f *
                         stick.GetComponentInParent<engine::Canvas>()->ScaleFactor();
    engine::Input::Current().PressPointer(centre);
    engine::Input::Current().MovePointer(centre + glm::vec2(0.0f, radius * fraction));
  }
  glm::vec3 PlayerAt() const { return player_->GetTransform().Position(); }
  glm::vec3 SavedPosition() const {
    std::string error;
    auto record = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
    return record ? record->PlayerPosition : glm::vec3(NAN);
  }

  engine::SceneObject* player_ = nullptr;
  JoystickMove* mover_ = nullptr;
  std::vector<float> reported_;
};

TEST_F(WalkingTest, HalfTheStickWalksAtHalfSpeedUntilARockAndThePositionIsKept) {
  PlayIsland();
  const glm::vec3 start = PlayerAt();
  EXPECT_EQ(DataManager::PlayerData()->PlayerPosition, start) << "a new game keeps the scene spot";
  const float speed = static_cast<float>(DataManager::BaseDataSO()->PlayerSpeed);
  ASSERT_GT(speed, 0.0f);

  HoldStickUp(0.5f);
  Step(30);
  const glm::vec3 walked = PlayerAt() - start;
  // Stick up is away from the camera, which looks along the 45 degree diagonal.
  const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
  EXPECT_NEAR(glm::length(walked), speed * 0.5f * 30 / 60, 0.05f);
  EXPECT_NEAR(glm::dot(glm::normalize(walked), diagonal), 1.0f, 1e-3f);
  ASSERT_FALSE(reported_.empty());
  EXPECT_NEAR(reported_.back(), 0.5f, 0.01f);

  // Rock1 stands on the diagonal ahead; walking on presses against it.
  Step(360);
  const glm::vec3 stopped = PlayerAt();
  Step(30);
  EXPECT_LT(glm::distance(PlayerAt(), stopped), 0.05f) << "the rock holds it";
  const glm::vec3 rock = Find("Rock1")->GetTransform().Position();
  EXPECT_LT(glm::distance(stopped, rock), 2.0f) << "it got there";
  EXPECT_GT(glm::distance(stopped, rock), 1.0f) << "and not into it";
  EXPECT_LT(reported_.back(), 0.2f);

  EXPECT_EQ(DataManager::PlayerData()->PlayerPosition, PlayerAt());
  Engine().SetApplicationPaused(true);
  EXPECT_NEAR(glm::distance(SavedPosition(), PlayerAt()), 0.0f, 1e-4f)
      << "the background save writes where the character stands";

  // The rig sits where the player's camera point is and looks at the character.
  const engine::Transform& rig = Find("CameraRig")->GetTransform();
  const glm::vec3 cameraPoint = Find("CameraParent")->GetTransform().Position();
  EXPECT_NEAR(glm::distance(rig.Position(), cameraPoint), 0.0f, 1e-4f);
  const glm::vec3 toTarget = Find("CameraTarget")->GetTransform().Position() - cameraPoint;
  EXPECT_NEAR(glm::dot(rig.Forward(), glm::normalize(toTarget)), 1.0f, 1e-4f);
}

TEST_F(WalkingTest, AReturningPlayerStandsWhereTheSaveLeftItOnTheFirstIsland) {
  DataManager::Init();
  DataManager::PlayerData()->TutorialLevel = 1;
  DataManager::PlayerData()->PlayerPosition = {5, 0, -6};
  DataManager::SavePlayerPrefs();
  DataManager::ResetForTests();

  PlayIsland();
  ASSERT_NE(Find("Playground"), nullptr);
  EXPECT_EQ(PlayerAt(), glm::vec3(5, 0, -6));
  const glm::vec3 cameraPoint = Find("CameraParent")->GetTransform().Position();
  EXPECT_NEAR(glm::distance(Find("CameraRig")->GetTransform().Position(), cameraPoint), 0.0f,
              1e-4f);
}

}  // namespace
