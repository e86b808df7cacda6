#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Manager/GameManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "flow/FlowScene.h"
#include "support/BusRecorder.h"

namespace {

// The pause panel over a loaded island: what the game is after a pause and a resume, and when
// the key is not the player's to use.
class PauseTest : public FlowScene {
 protected:
  void SetUp() override { player_ = &LoadIsland(); }
  void TearDown() override {
    for (engine::Key key : {engine::Key::Up, engine::Key::Left}) Input().SetKey(key, false);
    Step(1);
  }
  static engine::Input& Input() { return engine::Input::Current(); }
  void PressEscape() {
    Input().SetKey(engine::Key::Escape, true);
    Input().SetKey(engine::Key::Escape, false);
    Step(1);
  }
  // Holds a key for that many frames and lets go.
  void HoldKey(engine::Key key, int frames) {
    Input().SetKey(key, true);
    Step(frames);
    Input().SetKey(key, false);
    Step(1);
  }
  bool Paused() const { return Shown("PausePanel"); }
  glm::vec3 PlayerAt() const { return player_->GetTransform().Position(); }
  glm::quat PlayerFacing() const { return player_->GetTransform().Rotation(); }

  engine::SceneObject* player_ = nullptr;
};

// The flow keeps its pause flag set through play; a pause and a resume hand it back as it was,
// and the character walks on as before.
TEST_F(PauseTest, APauseDuringPlayHandsTheFlagBackAsItWas) {
  ASSERT_TRUE(GameManager::GamePause) << "the flow's flag during play";
  PressEscape();
  ASSERT_TRUE(Paused());
  PressEscape();
  ASSERT_FALSE(Paused());
  EXPECT_TRUE(GameManager::GamePause) << "the resume restored the flag";
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

  const glm::vec3 before = PlayerAt();
  HoldKey(engine::Key::Up, 30);
  EXPECT_GT(glm::distance(PlayerAt(), before), 1.0f) << "the character still walks";
}

// After the level is over the character is the flow's: a pause in the moments before the end
// screen covers the island must not hand it back to the keys.
TEST_F(PauseTest, APauseAfterCompletionDoesNotLetTheCharacterWalkOn) {
  GEMP::Emit(PlayerCompleteLevel_Message(0, 0, false));
  PressEscape();
  ASSERT_TRUE(Paused()) << "the main screen is still up under the closing curtain";
  PressEscape();
  ASSERT_FALSE(Paused());
  EXPECT_TRUE(GameManager::GamePause);

  const glm::vec3 before = PlayerAt();
  HoldKey(engine::Key::Up, 30);
  EXPECT_LT(glm::distance(PlayerAt(), before), 1e-4f) << "the level is over";
}

// Held keys behind the panel neither walk nor turn the character; once resumed they do again.
TEST_F(PauseTest, HeldKeysDoNothingWhilePaused) {
  PressEscape();
  ASSERT_TRUE(Paused());
  const glm::vec3 at = PlayerAt();
  const glm::quat facing = PlayerFacing();
  Input().SetKey(engine::Key::Left, true);
  Step(30);
  EXPECT_LT(glm::distance(PlayerAt(), at), 1e-5f);
  EXPECT_NEAR(glm::abs(glm::dot(PlayerFacing(), facing)), 1.0f, 1e-6f) << "it did not turn";

  PressEscape();
  Step(10);
  EXPECT_GT(glm::distance(PlayerAt(), at), 0.1f) << "the keys still held walk it after the resume";
}

// A failure or a restart closes the curtain over the main screen: the key does nothing until
// the next level is on screen, then pauses again.
TEST_F(PauseTest, EscapeUnderTheFailureOrRestartCurtainIsIgnored) {
  for (const GEMP::Events event : {GEMP::Events::RestartGame, GEMP::Events::PlayerFail}) {
    SCOPED_TRACE(GEMP::NameOf(event));
    BusRecorder bus;
    const std::vector<GamePause_Message>& pauses = bus.Keep<GamePause_Message>();
    GEMP::Emit(event);
    const size_t flowPauses = pauses.size();
    for (int frame = 0; frame < 20; ++frame) {
      PressEscape();
      ASSERT_FALSE(Paused()) << "frame " << frame;
    }
    EXPECT_EQ(pauses.size(), flowPauses) << "the key sent no pause";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The restart's stages and the curtain opening again.
    Step(150);
    ASSERT_TRUE(Shown("MainScreen"));
    PressEscape();
    EXPECT_TRUE(Paused()) << "the next level takes the key again";
    PressEscape();
  }
}

}  // namespace
