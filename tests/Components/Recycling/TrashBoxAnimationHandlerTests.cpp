/*
 * Checks which player's exit shuts the lid of a trash box when two have walked in. Players are
 * moved by setting their positions, and the trigger volumes report them over the next frames. The
 * animator's "State" is what the lid is told to do, while IsOpen follows later, when the clip that
 * "State" leads to fires its event.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Components/Recycling/TrashBoxAnimationHandler.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "support/GameFixture.h"

namespace {

// A trash box whose lid opens on "State" 1 (the clip's event 1 marks it open) and shuts on 0
// (event 0), and two players, A and B, who carry a stack each and walk in and out of it.
class TrashBoxAnimationHandlerTest : public GameFixture {
 protected:
  TrashBoxAnimationHandlerTest() {
    // Each volume reaches 1 unit from the origin along every axis, so a player at x = 0 is inside
    // and one at x = 10 is outside.
    Load(R"({"name": "Box", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "InputOutputStorageRepresent"}],
      "children": [{"name": "Lid", "components": [
        {"type": "Animator"}, {"type": "TrashBoxAnimationHandler"},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}}]}]})");
    std::string error;
    // Each event sits in the middle of its 0.1 second clip, so IsOpen changes a few frames after
    // "State" does. The tests therefore wait for it with StepUntil.
    Lid().SetController(engine::AnimatorControllerParser::Parse(
        R"({"parameters": [{"name": "State", "type": "Int"}],
            "states": [
              {"name": "Shut", "clip": {"length": 0.1, "events": [{"time": 0.05, "id": 0}]}},
              {"name": "Open", "clip": {"length": 0.1, "events": [{"time": 0.05, "id": 1}]}}],
            "defaultState": "Shut",
            "transitions": [
              {"from": "Shut", "to": "Open", "conditions": [
                {"parameter": "State", "mode": "Equals", "threshold": 1}]},
              {"from": "Open", "to": "Shut", "conditions": [
                {"parameter": "State", "mode": "Equals", "threshold": 0}]}]})",
        error));
    EXPECT_TRUE(error.empty()) << error;
    for (const char* name : {"A", "B"})
      Load(R"({"name": ")" + std::string(name) + R"(", "transform": {"position": [10, 0, 0]},
          "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"},
                         {"type": "PlayerMediator"}],
          "children": [{"name": "Stack", "components": [{"type": "StorageRepresenter"}]}]})");
    Step();
  }

  engine::Animator& Lid() { return *Find("Lid")->GetComponent<engine::Animator>(); }
  TrashBoxAnimationHandler& Handler() {
    return *Find("Lid")->GetComponent<TrashBoxAnimationHandler>();
  }
  void Walk(const char* who, bool in) {
    // The player jumps there without crossing the space between; the three frames let the volumes
    // notice the change.
    Find(who)->GetTransform().SetPosition(glm::vec3(in ? 0.0f : 10.0f, 0, 0));
    Step(3);
  }
};

TEST_F(TrashBoxAnimationHandlerTest, OnlyTheLastPlayerInShutsTheLidOnLeaving) {
  Walk("A", true);
  // The test opens the lid by hand, since only the shutting is under test.
  Lid().SetInteger("State", 1);
  StepUntil([&] { return Handler().IsOpen(); }, 30);

  Walk("B", true);
  Walk("A", false);
  // Ten frames are longer than the 0.1 second clip, so a lid wrongly told to shut would show it in
  // both checks below.
  Step(10);
  EXPECT_EQ(Lid().GetInteger("State"), 1) << "A is not the one the box remembers now";
  EXPECT_TRUE(Handler().IsOpen());

  Walk("B", false);
  // The order to shut is expected within the three frames of the walk; the flag may take longer.
  EXPECT_EQ(Lid().GetInteger("State"), 0);
  StepUntil([&] { return !Handler().IsOpen(); }, 30);
}

}  // namespace
