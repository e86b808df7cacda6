#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Tutorial/TutorialGuide.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "engine/core/Transform.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

// A new game on the chain of islands, steered with the on-screen stick: the shore holds the
// player until it is finished, and its guide follows the first steps across a restart. The
// whole chain is played by the bot's test.
class ChainTest : public FlowScene {
 protected:
  void Play() {
    player_ = &LoadIsland("Archipelago");
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
    carried_ = player_->GetComponentInChildren<PlayerInventory>();
    ASSERT_NE(carried_, nullptr);
  }
  static glm::vec3 At(const engine::SceneObject& object) {
    return object.GetTransform().Position();
  }
  // Steers to the point and stands there until `done` holds.
  void Go(glm::vec3 there, const std::function<bool()>& done, int maxFrames) {
    const int frames = StepUntil(
        [&] {
          thumb_->SteerToward(there, 0.4f);
          return done();
        },
        maxFrames);
    thumb_->Release();
    EXPECT_LT(frames, maxFrames) << "stuck on the way to (" << there.x << ", " << there.z << ")";
  }

  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
  PlayerInventory* carried_ = nullptr;
};

TEST_F(ChainTest, TheShoresExitIsShutUntilItIsFinished) {
  Play();
  ASSERT_EQ(Find("Shore")->GetComponent<TutorialGuide>()->CurrentStep(), 0)
      << "a new game starts the guide at its first step";
  for (int frame = 0; frame < 600; ++frame) {
    thumb_->SteerToward({16.0f, 0.0f, 0.0f}, 0.5f);
    Step();
  }
  EXPECT_LT(At(*player_).x, 12.0f) << "the character walked off the unfinished shore";
}

// The guide picks up at the step the player had reached when the game stopped, and the stack
// on the back comes back with it, so a step that unloads it goes on.
TEST_F(ChainTest, TheGuideResumesWhereThePlayerWasWithTheStackOnTheBack) {
  Play();
  Go(
      At(*Find("PileWest")), [&] { return carried_->IsFull(); }, 900);
  const auto& guide = *Find("Shore")->GetComponent<TutorialGuide>();
  Step(1);
  ASSERT_EQ(guide.CurrentStep(), 1) << "a full stack ends the first step";
  std::vector<ResourceType> carried;
  for (const auto& item : carried_->CurrentResourceList) carried.push_back(item.Type());
  Engine().SetApplicationPaused(true);

  thumb_.reset();
  RestartProcess();
  Play();
  Step(1);
  std::vector<ResourceType> restored;
  for (const auto& item : carried_->CurrentResourceList) restored.push_back(item.Type());
  EXPECT_EQ(restored, carried) << "the stack comes back in its order";
  EXPECT_EQ(Find("Shore")->GetComponent<TutorialGuide>()->CurrentStep(), 1);
}

// A payment into the hut survives a trip to the background and the start after it: the hut
// asks only for what it is still owed.
TEST_F(ChainTest, APartPaymentSurvivesTheBackgroundAndTheNextStart) {
  Play();
  auto owed = [&] {
    const auto* cost = Find("HutPlot")->GetComponent<InvestEntityData>();
    return cost->RemainingInvestList().empty() ? 0 : cost->RemainingInvestList().front()->Count;
  };
  ASSERT_EQ(owed(), 30);
  Find("HutPlot")->GetComponent<InvestEntityData>()->SubtractResource(ResourceType::PLASTIC, 18);
  Engine().SetApplicationPaused(true);

  thumb_.reset();
  RestartProcess();
  Play();
  EXPECT_EQ(owed(), 12);
  EXPECT_EQ(Find("HutPlot")->GetComponent<EntityData>()->CurrentData->State, UnlockState::Unlocked);
}

}  // namespace
