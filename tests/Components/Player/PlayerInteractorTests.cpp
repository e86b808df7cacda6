/*
 * Drives PlayerInteractor by hand and counts what it asks of areas. A swing is made by passing the
 * two swing events to the AnimationEventListener with frames stepped between them, so no clip or
 * animator is involved. Areas met by the sweep's rays are tried during the swing and completed at
 * its end; an area the character stands in is tried on physics steps without a swing. Pause and
 * level completion arrive as GEMP events.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"
#include "Scripts/Components/Player/PlayerInteractor.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "support/GameFixture.h"

namespace {

// An area that says yes or no and counts what the character asks of it.
class CountingArea : public InteractableAreaBase {
 public:
  bool accepts = true;
  int tries = 0;
  int completions = 0;

  // Replaces the base version without calling it, so _interacting has to be cleared here.
  void CompleteInteract() override {
    ++completions;
    _interacting = false;
  }

 protected:
  bool TryInteract() override {
    // Counted before the answer, so refused tries show as well.
    ++tries;
    return accepts;
  }
};

class PlayerInteractorTest : public GameFixture {
 protected:
  PlayerInteractorTest() {
    Register<CountingArea>("CountingArea");
    DataManager::BaseDataSO()->PlayerInteractRange = 3.0f;
    // The swing path runs from the character's left front to its right front at hip height;
    // the sweep goes from its end (right) to its start (left).
    hero_ = &Load(R"({"name": "Hero", "components": [
        {"type": "CharacterController", "id": "self",
         "fields": {"center": [0, 1, 0], "radius": 0.4, "height": 2}},
        {"type": "PlayerEquipment"}, {"type": "PlayerMediator"},
        {"type": "PlayerInteractor", "fields": {"_pathCreator": {"ref": "path"},
          "SelfInteractorColider": {"ref": "self"}, "AnimationEventListener": {"ref": "events"}}}],
      "children": [
        {"name": "SwingPath", "components": [
          {"type": "Path", "id": "path", "fields": {"points": [[-1, 0, 1], [1, 0, 1]]}}]},
        {"name": "Model", "components": [{"type": "AnimationEventListener", "id": "events"}]}]})");
    interactor_ = hero_->GetComponent<PlayerInteractor>();
    events_ = Find("Model")->GetComponent<AnimationEventListener>();
    Step();
  }

  // A swing target on the ray layer at (x, 1, z), with one collider or two side by side.
  CountingArea& Target(const std::string& name, float x, float z, bool twoColliders = false) {
    // The box is 1 tall around y 1, which is the height of the rays: they run a metre above the
    // path's points, here at y 0.
    std::string json = R"({"name": ")" + name + R"(", "layer": "RaycastArea", "transform":
        {"position": [)" +
                       std::to_string(x) + ", 1, " + std::to_string(z) + R"(]},
        "components": [{"type": "CountingArea"},
          {"type": "BoxCollider", "fields": {"size": [0.4, 1, 0.4], "isTrigger": true}})";
    // The second box lies 0.45 farther along z. At a depth of 0.4 that leaves a gap of 0.05, so a
    // ray straight ahead can cross two separate colliders of one area.
    if (twoColliders)
      json += R"(, {"type": "BoxCollider", "fields": {"size": [0.4, 1, 0.4],
          "center": [0, 0, 0.45], "isTrigger": true}})";
    json += "]}";
    return *Load(json).GetComponent<CountingArea>();
  }

  // The end event is not followed by a Step, so completion has to happen inside the event for the
  // checks after it to pass.
  void Swing(int framesBetweenEvents) {
    events_->OnAnimationEvent(PlayerInteractor::kSwingActiveEvent);
    Step(framesBetweenEvents);
    events_->OnAnimationEvent(PlayerInteractor::kSwingEndEvent);
  }

  engine::SceneObject* hero_ = nullptr;
  PlayerInteractor* interactor_ = nullptr;
  AnimationEventListener* events_ = nullptr;
};

TEST_F(PlayerInteractorTest, EachAreaTheSweepMeetsIsWorkedOncePerSwingAndCompletedAtItsEnd) {
  // Straight ahead the sweep crosses it half-way; the refusing one is worked and completed too.
  CountingArea& twice = Target("TwoColliders", 0.0f, 1.6f, true);
  // Lies in the direction of the path's right end, (1, 1) in x and z, where the sweep begins.
  CountingArea& refusing = Target("Refusing", 1.2f, 1.2f);
  refusing.accepts = false;
  for (int swing = 1; swing <= 2; ++swing) {
    SCOPED_TRACE("swing " + std::to_string(swing));
    Swing(12);
    EXPECT_EQ(twice.tries, swing);
    EXPECT_EQ(twice.completions, swing);
    EXPECT_EQ(refusing.tries, swing);
    EXPECT_EQ(refusing.completions, swing);
  }
  Step(12);
  EXPECT_EQ(twice.tries, 2) << "no sweep between swings";
}

TEST_F(PlayerInteractorTest, PastItsFramesTheSweepKeepsCastingTowardThePathsStart) {
  CountingArea& left = Target("Left", -1.2f, 1.2f);
  // Inactive for the first 20 frames, so the moving part of the sweep cannot count it. A try in
  // the 3 frames after that shows rays still going toward the path's left end, and the area is
  // tried once although the casts go on.
  left.GetSceneObject().SetActive(false);
  events_->OnAnimationEvent(PlayerInteractor::kSwingActiveEvent);
  Step(20);
  left.GetSceneObject().SetActive(true);
  Step(3);
  EXPECT_EQ(left.tries, 1);
  events_->OnAnimationEvent(PlayerInteractor::kSwingEndEvent);
  EXPECT_EQ(left.completions, 1);
}

TEST_F(PlayerInteractorTest, StandingInAnAreaWorksItUntilTheLevelIsComplete) {
  // A pad the character stands on, not on the ray layer.
  CountingArea& pad = *Load(R"({"name": "Pad", "components": [{"type": "CountingArea"},
      {"type": "BoxCollider", "fields": {"size": [3, 3, 3], "isTrigger": true}}]})")
                           .GetComponent<CountingArea>();
  // A refusal starts no interaction, so the character goes on trying and the count keeps growing.
  pad.accepts = false;
  Step(10);
  const int whileStanding = pad.tries;
  EXPECT_GE(whileStanding, 5) << "one try per physics step";
  GamePause_Message pause(true);
  GEMP::Emit(GEMP::Events::GamePause, &pause);
  Step(10);
  EXPECT_EQ(pad.tries, whileStanding);
  GamePause_Message resume(false);
  GEMP::Emit(GEMP::Events::GamePause, &resume);
  Step(10);
  EXPECT_GT(pad.tries, whileStanding);
  // Taken after the resume has been seen to work, so the level's completion alone has to stop the
  // tries.
  const int beforeCompletion = pad.tries;
  GEMP::Emit(GEMP::Events::PlayerCompleteLevel);
  Step(10);
  EXPECT_EQ(pad.tries, beforeCompletion) << "a completed level starts nothing, for good";
}

}  // namespace
