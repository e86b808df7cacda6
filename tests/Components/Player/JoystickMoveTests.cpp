/*
 * Drives a character with simulated stick input and checks where it walks, which way it faces,
 * what speed it reports and what position the progress record keeps. Hold switches on the
 * StickDriver, which emits one PlayerInput message per frame; JoystickMove answers by moving the
 * hero and calling the listener that fills reported_. Character must be called before Hold or
 * HeroAt, and a test that loads a second hero destroys the first, since both are found by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Transform.h"
#include "support/GameFixture.h"

namespace {

// Sends what the input manager would for a held stick, once per frame.
class StickDriver : public engine::Component {
 public:
  // The message lives on the stack, so its pointer is good only while Emit runs.
  void OnUpdate() override {
    if (!held) return;
    PlayerInput_Message m(PlayerInputType::DRAG_UP, direction, source);
    GEMP::Emit(GEMP::Events::PlayerInput, &m);
  }
  bool held = false;
  glm::vec2 direction{0.0f};
  InputType source = InputType::Joystick;
};

class JoystickMoveTest : public GameFixture {
 protected:
  // The type is registered before the scene text that names it is loaded. The floor is 1 thick and
  // centred at y -0.5, so its top lies at y 0, where the heroes start.
  JoystickMoveTest() {
    Register<StickDriver>("StickDriver");
    Load(R"({"name": "Floor", "transform": {"position": [0, -0.5, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]})");
    Load(R"({"name": "Driver", "components": [{"type": "StickDriver"}]})");
    driver_ = Find("Driver")->GetComponent<StickDriver>();
  }

  JoystickMove& Character(glm::vec3 at = {1, 0, 2}) {
    const std::string position =
        std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z);
    Load(R"({"name": "Hero", "transform": {"position": [)" + position + R"(]},
             "components": [{"type": "CharacterController", "fields": {"center": [0, 1, 0]}},
                            {"type": "JoystickMove"}]})");
    auto* move = Find("Hero")->GetComponent<JoystickMove>();
    move->AddOnMoveListener([this](float value) { reported_.push_back(value); });
    return *move;
  }
  // The stick is released after the last step without another frame, so reported_.back() is the
  // value of the last held frame. A zero direction still sends messages: a centred stick, not a
  // missing one.
  void Hold(glm::vec2 direction, int frames, InputType source = InputType::Joystick) {
    driver_->held = true;
    driver_->direction = direction;
    driver_->source = source;
    Step(frames);
    driver_->held = false;
  }
  glm::vec3 HeroAt() const { return Find("Hero")->GetTransform().Position(); }
  // Units per second, from the real base data.
  static float Speed() { return static_cast<float>(DataManager::BaseDataSO()->PlayerSpeed); }

  // The new game's record the fixture made.
  PlayerPrefsDataObject* record_ = DataManager::PlayerData();
  StickDriver* driver_ = nullptr;
  std::vector<float> reported_;
};

// The headings amount to a yaw of 45 degrees: stick (0, 1) becomes about (0.707, 0, 0.707) and (1,
// 0) becomes (0.707, 0, -0.707). Sixty frames make one second, so half deflection covers half of
// Speed().
TEST_F(JoystickMoveTest, TheStickTurnsByTheCameraYawAndDeflectionSetsTheSpeed) {
  struct Case {
    const char* what;
    glm::vec2 stick;
    glm::vec3 heading;
    float fraction;
  };
  const float h = std::sqrt(0.5f);
  const Case cases[] = {
      {"full up walks away from the camera", {0, 1}, {h, 0, h}, 1.0f},
      {"full right", {1, 0}, {h, 0, -h}, 1.0f},
      {"half up walks at half speed", {0, 0.5f}, {h, 0, h}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JoystickMove& move = Character({0, 0, 0});
    const glm::vec3 start = HeroAt();
    Hold(c.stick, 60);
    const glm::vec3 walked = HeroAt() - start;
    EXPECT_NEAR(glm::length(walked), Speed() * c.fraction, 0.02f) << "one second of walking";
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // direction apart from distance.
    EXPECT_NEAR(glm::dot(glm::normalize(walked), c.heading), 1.0f, 1e-4f);
    EXPECT_NEAR(walked.y, 0.0f, 1e-4f);
    EXPECT_NEAR(reported_.back(), c.fraction, 1e-3f);
    EXPECT_NEAR(glm::dot(move.GetTransform().Forward(), c.heading), 1.0f, 1e-4f) << "faces it";
    EXPECT_EQ(record_->PlayerPosition, HeroAt()) << "the record follows the character";
    Scene().Destroy(*Find("Hero"));
    Step();
    reported_.clear();
  }
}

// The rock fills x and z from 1 to 3, so the diagonal walk meets its corner about 1.41 from the
// start. A free walk at this deflection would report 0.5; a value under 0.1 shows that the report
// follows the distance really covered, not the stick.
TEST_F(JoystickMoveTest, AWallSlowsTheReportedSpeedBelowTheDeflection) {
  Load(R"({"name": "Rock", "transform": {"position": [2, 1, 2]},
           "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 2]}}]})");
  Character({0, 0, 0});
  Hold({0, 0.5f}, 120);
  EXPECT_LT(glm::length(HeroAt()), 1.8f) << "stopped at the rock";
  EXPECT_LT(reported_.back(), 0.1f);
}

// Every frame with a centred stick reports a zero, three frames giving three. A zero direction has
// no heading, so the hero must keep the one it had.
TEST_F(JoystickMoveTest, LettingGoReportsZeroOnceAndKeepsTheFacing) {
  JoystickMove& move = Character({0, 0, 0});
  Hold({1, 0}, 5);
  const glm::vec3 facing = move.GetTransform().Forward();
  reported_.clear();
  Hold({0, 0}, 3);
  EXPECT_EQ(reported_, (std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_NEAR(glm::distance(move.GetTransform().Forward(), facing), 0.0f, 1e-5f);
}

TEST_F(JoystickMoveTest, ANewGameStoresTheScenePositionAndTheNextStartRestoresTheSavedWalk) {
  Character({1, 0, 2});
  // Loading the character alone stores its scene position, before any frame has run.
  EXPECT_EQ(record_->PlayerPosition, glm::vec3(1, 0, 2));
  Hold({0, 1}, 30);
  const glm::vec3 walked = HeroAt();
  // Had the hero not moved, the restored and the scene position would be the same and the last
  // check would prove nothing.
  ASSERT_NE(walked, glm::vec3(1, 0, 2));
  ASSERT_TRUE(DataManager::SavePlayerPrefs());
  Scene().Destroy(*Find("Hero"));
  Step();

  // The next start reads the record back from the test's data folder.
  DataManager::ResetForTests();
  ASSERT_TRUE(DataManager::Init());
  // Fetched again, since the pointer taken at construction belongs to the data from before the
  // reset.
  record_ = DataManager::PlayerData();
  // Loaded at the scene position again, yet the saved one wins.
  Character({1, 0, 2});
  EXPECT_NEAR(glm::distance(HeroAt(), walked), 0.0f, 1e-4f);
}

TEST_F(JoystickMoveTest, OnlyJoystickInputMovesAndACompletedLevelStopsItWhilePaused) {
  Character({0, 0, 0});
  Hold({0, 1}, 10, InputType::Touch);
  EXPECT_EQ(HeroAt(), glm::vec3(0.0f)) << "touch gestures never walk";

  // Two conditions are needed to stop the walk: the level completed and the game paused. The first
  // hold meets only the completion and still moves; the second meets both and must leave the
  // position exactly as it was.
  GEMP::Emit(GEMP::Events::PlayerCompleteLevel);
  GameManager::GamePause = false;
  Hold({0, 1}, 10);
  const glm::vec3 unpaused = HeroAt();
  EXPECT_GT(glm::length(unpaused), 0.5f) << "not paused: control is only lost while paused";
  GameManager::GamePause = true;
  Hold({0, 1}, 10);
  EXPECT_EQ(HeroAt(), unpaused);
}

// FreeMove is called directly, with the driver idle, so the single 1.0 is its own report and the
// step before it reported nothing. The hero moves while the record stays at the origin.
TEST_F(JoystickMoveTest, AFreeMoveTakesControlAndLeavesTheRecordAlone) {
  JoystickMove& move = Character({0, 0, 0});
  Step();
  move.FreeMove({0, 1});
  EXPECT_FALSE(move.CanControllCharacter());
  EXPECT_EQ(reported_, std::vector<float>{1.0f});
  EXPECT_GT(glm::length(HeroAt()), 0.0f);
  EXPECT_EQ(record_->PlayerPosition, glm::vec3(0.0f));
}

// The report is a speed relative to PlayerSpeed, so zero would be a divisor here. Comparing with 0
// also catches NaN, which equals nothing.
TEST_F(JoystickMoveTest, AZeroSpeedInTheDataReportsZeroInsteadOfInfinity) {
  DataManager::BaseDataSO()->PlayerSpeed = 0;
  Character({0, 0, 0});
  Hold({0, 1}, 3);
  ASSERT_FALSE(reported_.empty());
  EXPECT_EQ(reported_.back(), 0.0f);
}

}  // namespace
