/*
 * Drives an engine frame by frame with box colliders and checks which trigger callbacks the
 * physics steps deliver, to whom and in what order. Each test places named bodies, changes a
 * position, size, flag or parent, then steps and compares the text lines the callbacks wrote.
 * Those lines go into one list owned by the fixture and shared by every logging component, so the
 * order between objects is checked as well as the content. Expected lines name the earlier created
 * body first within a pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::SceneObject;
using engine::SphereCollider;
using Lines = std::vector<std::string>;

// Writes "<own object> <event> <other object>" for every trigger callback it hears.
class TriggerLog : public engine::Component {
 public:
  explicit TriggerLog(Lines& lines) : lines_(lines) {}
  void OnTriggerEnter(Collider& other) override { Write("enter", other); }
  void OnTriggerStay(Collider& other) override { Write("stay", other); }
  void OnTriggerExit(Collider& other) override { Write("exit", other); }

 private:
  void Write(const char* event, Collider& other) {
    lines_.push_back(GetSceneObject().Name() + " " + event + " " + other.GetSceneObject().Name());
  }
  // A reference to the fixture's list, not a copy: what two objects hear lands in one sequence.
  Lines& lines_;
};

// One fixed step per frame.
constexpr float kStep = 0.02f;

class TriggerTest : public ::testing::Test {
 protected:
  // The box keeps its default size, one unit per side, so two unscaled bodies on the same axis
  // overlap when their centres are less than 1 apart. The log is added last here, so a component a
  // test adds afterwards comes behind it on the object.
  SceneObject& Body(const std::string& name, glm::vec3 position, bool trigger) {
    SceneObject& object = engine->GetScene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetTrigger(trigger);
    object.AddComponent<TriggerLog>(lines);
    return object;
  }
  // Clears first, so the result holds only what these frames produced; several frames come back as
  // one joined list. Callbacks fired outside a step have to be read from the list itself, before
  // the next call wipes them.
  Lines Step(int frames = 1) {
    lines.clear();
    engine->RunFrames(frames, kStep);
    return lines;
  }

  // The old engine is torn down before the new one is built; a plain assignment would have both
  // alive for a moment. References to objects from before the call dangle afterwards.
  void Restart() {
    engine.reset();
    engine = std::make_unique<engine::Engine>();
  }

  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  Lines lines;
};

TEST_F(TriggerTest, EnterStayAndExitReachBothObjectsOnPhysicsSteps) {
  Body("Area", {0, 0, 0}, true);
  SceneObject& walker = Body("Walker", {5, 0, 0}, false);
  // Two solid colliders overlapping each other report nothing.
  Body("RockA", {20, 0, 0}, false);
  Body("RockB", {20.5f, 0, 0}, false);
  EXPECT_EQ(Step(), Lines{});

  // The area ends at x = 0.5 and the walker now starts at 0.3, an overlap of 0.2. At 1.2 it starts
  // at 0.7 and is clear again.
  walker.GetTransform().SetPosition({0.8f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
  EXPECT_EQ(Step(2), (Lines{"Area stay Walker", "Walker stay Area", "Area stay Walker",
                            "Walker stay Area"}));

  walker.GetTransform().SetPosition({1.2f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"Area exit Walker", "Walker exit Area"}));
  EXPECT_EQ(Step(3), Lines{});
}

TEST_F(TriggerTest, ResizingOrRescalingAColliderInTheWorldChangesWhatItOverlaps) {
  SceneObject& area = Body("Area", {0, 0, 0}, true);
  Body("Walker", {2, 0, 0}, false);
  EXPECT_EQ(Step(), Lines{});
  // Three times as wide, the area reaches x = 1.5, exactly where the walker's box begins (2 -
  // 0.5), so touching faces count as an overlap here.
  area.GetTransform().SetLocalScale({3, 1, 1});
  EXPECT_FLOAT_EQ(area.GetComponent<BoxCollider>()->GetBounds().max.x, 1.5f);
  EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
  // Size and scale multiply: 0.5 * 3 gives a half width of 0.75, well short of the walker at 1.5.
  area.GetComponent<BoxCollider>()->SetSize({0.5f, 1, 1});
  EXPECT_EQ(Step(), (Lines{"Area exit Walker", "Walker exit Area"}));
}

TEST_F(TriggerTest, MovesThroughAParentAndTurningIntoATriggerReachTheWorld) {
  SceneObject& carrier = engine->GetScene().CreateObject("Carrier");
  carrier.GetTransform().SetPosition({5, 0, 0});
  SceneObject& walker = Body("Walker", {5, 0, 0}, false);
  // Parenting keeps the world position, which leaves the walker at a zero offset from the carrier.
  // From here on it stands wherever the carrier is put.
  walker.GetTransform().SetParent(&carrier.GetTransform());
  Body("Area", {0, 0, 0}, true);
  SceneObject& rock = Body("Rock", {-3, 0, 0}, false);
  EXPECT_EQ(Step(), Lines{});

  carrier.GetTransform().SetPosition({0.8f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"Walker enter Area", "Area enter Walker"}));
  // One move ends the area's pair and puts the walker at -4 to -3, across the rock's -3.5 to -2.5.
  carrier.GetTransform().SetPosition({-3.5f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"Walker exit Area", "Area exit Walker"}));

  // The walker now overlaps the rock: nothing between two solids, until one turns trigger.
  rock.GetComponent<BoxCollider>()->SetTrigger(true);
  EXPECT_EQ(Step(), (Lines{"Walker enter Rock", "Rock enter Walker"}));
  // Nothing moves, yet the pair ends: an overlap is reported only while at least one side is a
  // trigger.
  rock.GetComponent<BoxCollider>()->SetTrigger(false);
  EXPECT_EQ(Step(), (Lines{"Walker exit Rock", "Rock exit Walker"}));
}

TEST_F(TriggerTest, CallbacksFollowFixedStepsNotFrames) {
  Body("Area", {0, 0, 0}, true);
  Body("Walker", {0.5f, 0, 0}, false);
  // Frames of 0.01 s: a physics step every second frame.
  lines.clear();
  // Four frames of 0.01 s make 0.04 s, two fixed steps: the first enters, the second stays.
  engine->RunFrames(4, kStep / 2);
  EXPECT_EQ(lines, (Lines{"Area enter Walker", "Walker enter Area", "Area stay Walker",
                          "Walker stay Area"}));
}

TEST_F(TriggerTest, InactiveObjectsAndDisabledCollidersTakeNoPart) {
  struct Case {
    const char* what;
    void (*exclude)(SceneObject& walker, SceneObject& parent);
    void (*include)(SceneObject& walker, SceneObject& parent);
  };
  // The lambdas capture nothing, so they convert to the plain function pointers of the struct and
  // get the current round's objects as arguments.
  const Case cases[] = {
      {"object inactive", [](SceneObject& w, SceneObject&) { w.SetActive(false); },
       [](SceneObject& w, SceneObject&) { w.SetActive(true); }},
      {"parent inactive", [](SceneObject&, SceneObject& p) { p.SetActive(false); },
       [](SceneObject&, SceneObject& p) { p.SetActive(true); }},
      {"collider disabled",
       [](SceneObject& w, SceneObject&) { w.GetComponent<BoxCollider>()->SetEnabled(false); },
       [](SceneObject& w, SceneObject&) { w.GetComponent<BoxCollider>()->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Body("Area", {0, 0, 0}, true);
    SceneObject& parent = engine->GetScene().CreateObject("Parent");
    SceneObject& walker = Body("Walker", {0.5f, 0, 0}, false);
    walker.GetTransform().SetParent(&parent.GetTransform());
    c.exclude(walker, parent);
    EXPECT_EQ(Step(3), Lines{});
    // The ray drops at x = 0.5 through the walker's centre and along the area's edge, so a walker
    // still taking part would make it two hits.
    EXPECT_EQ(engine->Service<engine::PhysicsWorld>().RaycastAll({0.5f, 5, 0}, {0, -1, 0}).size(),
              1u)
        << "only the area is seen by a ray";

    c.include(walker, parent);
    EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
  }
}

TEST_F(TriggerTest, DisablingAColliderWhileOverlappingDeliversItsExitAtOnce) {
  Body("Area", {0, 0, 0}, true);
  SceneObject& walker = Body("Walker", {0.5f, 0, 0}, false);
  Step();
  // Drops the enter lines, so whatever is in the list next came from the disabling call itself,
  // with no step in between.
  lines.clear();
  walker.GetComponent<BoxCollider>()->SetEnabled(false);
  // The walker's other components are still enabled, so it hears its side too.
  EXPECT_EQ(lines, (Lines{"Area exit Walker", "Walker exit Area"}));
  EXPECT_EQ(Step(2), Lines{});

  // The overlap never went away, but the pair was ended, so it begins again with an enter, not a
  // stay.
  walker.GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
}

TEST_F(TriggerTest, ADestroyedColliderLeavesWithAnExitAndIsNeverReachedAgain) {
  Body("Area", {0, 0, 0}, true);
  SceneObject& walker = Body("Walker", {0.5f, 0, 0}, false);
  Body("Other", {-0.5f, 0, 0}, false);
  Step();
  // Until the frame ends the area still gets a stay for the walker, while the walker's own line is
  // already missing; the exit comes last.
  engine->GetScene().Destroy(walker);
  // The object goes at the end of the frame; from the Destroy call on it hears nothing.
  EXPECT_EQ(Step(),
            (Lines{"Area stay Walker", "Area stay Other", "Other stay Area", "Area exit Walker"}));
  EXPECT_EQ(Step(), (Lines{"Area stay Other", "Other stay Area"}));
  EXPECT_EQ(engine->Service<engine::PhysicsWorld>().RaycastAll({-5, 0, 0}, {1, 0, 0}).size(), 2u);
}

// Disables whatever it meets from inside its own enter callback.
class Disabler : public engine::Component {
 public:
  void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

TEST_F(TriggerTest, ACallbackThatDisablesTheOtherColliderEndsThePairCleanly) {
  SceneObject& area = Body("Area", {0, 0, 0}, true);
  // Added after the log, so the enter line is written before the walker's collider is switched
  // off.
  area.AddComponent<Disabler>();
  Body("Walker", {0.5f, 0, 0}, false);
  const Lines first = Step();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "Area enter Walker");
  // Searched for rather than compared as a whole list, which leaves open what the walker itself
  // hears in this step.
  EXPECT_NE(std::find(first.begin(), first.end(), "Area exit Walker"), first.end());
  EXPECT_EQ(Step(2), Lines{}) << "no stay after the pair ended";
}

}  // namespace
