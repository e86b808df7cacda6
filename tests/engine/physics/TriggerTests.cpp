/*
 * Checks which pairs of overlapping colliders get enter, stay and exit callbacks, in what order
 * and on which physics step. Bodies built by the fixture write the callbacks they hear into one
 * shared list; a test then moves or switches something, runs frames through Step and compares the
 * list with what it expects. Step empties the list first, so a comparison covers just the frames
 * it ran. Where a callback should arrive without a step, the test clears and reads the list
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::BoxCollider;
using engine::CharacterController;
using engine::Collider;
using engine::Rigidbody;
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
    // With the pad's log hearing the character arrive, this gives "Pad enter Character": the
    // listener first, then the collider it was told about.
    lines_.push_back(GetSceneObject().Name() + " " + event + " " + other.GetSceneObject().Name());
  }
  // One list shared by the logs of a test, so the order of callbacks between different objects
  // shows up in it too.
  Lines& lines_;
};

// One fixed step per frame.
constexpr float kStep = 0.02f;

// What a test body is: a trigger or solid box, standing still or carried by a Rigidbody.
struct Kind {
  const char* name;
  bool trigger;
  bool moving;
};
constexpr Kind kSolid{"solid", false, false};
constexpr Kind kTrigger{"trigger", true, false};
constexpr Kind kMovingSolid{"moving solid", false, true};
constexpr Kind kMovingTrigger{"moving trigger", true, true};

class TriggerTest : public ::testing::Test {
 protected:
  // The box keeps its default size, one unit wide in x: scaled by 3 in the resizing test it
  // reaches 1.5. Two such bodies in line therefore overlap when their centres are less than 1
  // apart.
  SceneObject& Body(const std::string& name, glm::vec3 position, Kind kind) {
    SceneObject& object = engine->GetScene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetTrigger(kind.trigger);
    object.AddComponent<TriggerLog>(lines);
    if (kind.moving) object.AddComponent<Rigidbody>();
    return object;
  }
  // Returns the lines of all the frames together, so Step(2) on a fresh overlap gives the enters
  // followed by the stays.
  Lines Step(int frames = 1) {
    lines.clear();
    engine->RunFrames(frames, kStep);
    return lines;
  }

  // The old engine is gone before the new one is built, so two never exist at once. SceneObject
  // references taken earlier dangle after this call.
  void Restart() {
    engine.reset();
    engine = std::make_unique<engine::Engine>();
  }

  // Looked up on each call because Restart replaces the engine and its services with it.
  engine::PhysicsWorld& World() { return engine->Service<engine::PhysicsWorld>(); }

  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  Lines lines;
};

// A pair needs both a trigger and a moving collider, but one body may supply both: a moving
// trigger reports against a standing solid, while two moving solids stay silent.
TEST_F(TriggerTest, APairReportsOnlyWithATriggerAndAMovingColliderInIt) {
  struct Case {
    Kind first;
    Kind second;
    bool reports;
  };
  const Case cases[] = {
      {kTrigger, kTrigger, false},
      {kTrigger, kSolid, false},
      {kMovingSolid, kSolid, false},
      {kMovingSolid, kMovingSolid, false},
      {kTrigger, kMovingSolid, true},
      {kTrigger, kMovingTrigger, true},
      {kMovingTrigger, kSolid, true},
      {kMovingTrigger, kMovingSolid, true},
      {kMovingTrigger, kMovingTrigger, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first.name) + " with " + c.second.name);
    // A new engine for each case keeps the bodies of the previous one out of the pairs and out of
    // the query counts.
    Restart();
    Body("A", {0, 0, 0}, c.first);
    // A covers x from -0.5 to 0.5 and B from 0 to 1, so they overlap, and the ray and the capsule
    // at x 0.25 go down through both.
    Body("B", {0.5f, 0, 0}, c.second);
    const Lines reported{"A enter B", "B enter A", "A stay B", "B stay A"};
    EXPECT_EQ(Step(2), c.reports ? reported : Lines{});
    // Queries see every kind, whatever pairs with what.
    EXPECT_EQ(World().RaycastAll({0.25f, 5, 0}, {0, -1, 0}).size(), 2u);
    // The sweep stops only at solid colliders, so it finds something unless both bodies are
    // triggers. The ray above counts triggers as well.
    const bool solidBelow = !c.first.trigger || !c.second.trigger;
    EXPECT_EQ(World().SweepCapsule(0.2f, 1, {0.25f, 5, 0}, {0.25f, -5, 0}, nullptr).has_value(),
              solidBelow);
  }
}

TEST_F(TriggerTest, AStandingTriggerOnTheGroundHearsOnlyTheCharacterAndTheCartThatComeIn) {
  SceneObject& ground = Body("Ground", {0, -0.9f, 0}, kSolid);
  // The top of the ground lies at -0.9 + 0.5 = -0.4, a little above the pad's lower face at -0.5,
  // so the two overlap for the whole test.
  ground.GetComponent<BoxCollider>()->SetSize({20, 1, 20});
  Body("Pad", {0, 0, 0}, kTrigger);
  // Another standing trigger overlapping the pad's corner, out of the way of both visitors.
  Body("Sign", {-0.8f, 0, 0.8f}, kTrigger);
  SceneObject& character = engine->GetScene().CreateObject("Character");
  character.GetTransform().SetPosition({30, 0.5f, 0});
  // No Rigidbody is added: the callbacks expected below rest on a CharacterController counting as
  // a moving collider by itself.
  character.AddComponent<CharacterController>();
  character.AddComponent<TriggerLog>(lines);
  SceneObject& cart = Body("Cart", {-30, 0, 0}, kMovingSolid);
  // The visitors are 30 units away, while the pad already overlaps the ground and the sign.
  // Silence here shows that standing overlaps report nothing.
  EXPECT_EQ(Step(3), Lines{});

  character.GetTransform().SetPosition({0.9f, 0.5f, 0});
  // The character comes in from the side and the cart from the edge opposite the sign, so the pad
  // is the one trigger either of them meets.
  cart.GetTransform().SetPosition({0, 0, -0.8f});
  EXPECT_EQ(Step(), (Lines{"Pad enter Character", "Character enter Pad", "Pad enter Cart",
                           "Cart enter Pad"}));
  EXPECT_EQ(Step(),
            (Lines{"Pad stay Character", "Character stay Pad", "Pad stay Cart", "Cart stay Pad"}));

  character.GetTransform().SetPosition({30, 0.5f, 0});
  cart.GetTransform().SetPosition({-30, 0, 0});
  // Both visitors leave in the same step, and their exits come in the same order as their enters.
  EXPECT_EQ(Step(),
            (Lines{"Pad exit Character", "Character exit Pad", "Pad exit Cart", "Cart exit Pad"}));
  EXPECT_EQ(Step(2), Lines{});
}

// The walker overlaps the area throughout. What changes is whether it counts as moving, and that
// alone has to end the pair and begin it again.
TEST_F(TriggerTest, ARigidbodyThatStopsEndsItsPairsWithExitsAndOneThatStartsBeginsThem) {
  struct Case {
    const char* what;
    // The walker sits under the cart, whose Rigidbody it moves with.
    void (*setup)(SceneObject& cart, SceneObject& walker);
    // Takes the cart's Rigidbody out of play. The pair ends only if the walker has no Rigidbody of
    // its own.
    void (*stop)(SceneObject& cart, SceneObject& walker);
    void (*resume)(SceneObject& cart, SceneObject& walker);
    Lines afterStop;
    Lines afterResume;
  };
  const Lines stays{"Area stay Walker", "Walker stay Area"};
  const Lines exits{"Area exit Walker", "Walker exit Area"};
  const Lines enters{"Area enter Walker", "Walker enter Area"};
  const Case cases[] = {
      {"disabled", nullptr,
       [](SceneObject& cart, SceneObject&) { cart.GetComponent<Rigidbody>()->SetEnabled(false); },
       [](SceneObject& cart, SceneObject&) { cart.GetComponent<Rigidbody>()->SetEnabled(true); },
       exits, enters},
      // A destroyed component goes at the end of its frame; a new one counts when added.
      {"destroyed, then one added to the walker",
       nullptr,
       [](SceneObject& cart, SceneObject&) {
         cart.GetScene().Destroy(*cart.GetComponent<Rigidbody>());
       },
       [](SceneObject&, SceneObject& walker) { walker.AddComponent<Rigidbody>(); },
       {stays[0], stays[1], exits[0], exits[1]},
       enters},
      {"disabled while the walker carries its own",
       [](SceneObject&, SceneObject& walker) { walker.AddComponent<Rigidbody>(); },
       [](SceneObject& cart, SceneObject&) { cart.GetComponent<Rigidbody>()->SetEnabled(false); },
       [](SceneObject& cart, SceneObject&) { cart.GetComponent<Rigidbody>()->SetEnabled(true); },
       {stays[0], stays[1], stays[0], stays[1]},
       stays},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Body("Area", {0, 0, 0}, kTrigger);
    SceneObject& cart = engine->GetScene().CreateObject("Cart");
    cart.AddComponent<Rigidbody>();
    SceneObject& walker = Body("Walker", {0.5f, 0, 0}, kSolid);
    walker.GetTransform().SetParent(&cart.GetTransform());
    // Runs before the first step, so a walker given its own Rigidbody here still starts with the
    // plain enters.
    if (c.setup) c.setup(cart, walker);
    EXPECT_EQ(Step(), enters);

    c.stop(cart, walker);
    // Two frames, because a destroyed Rigidbody still counts in the first, which gives stays, and
    // the exits come in the second. After disabling, the exits come in the first frame and the
    // second is silent.
    EXPECT_EQ(Step(2), c.afterStop);
    c.resume(cart, walker);
    // A pair that ended starts over with enters. In the last case it never ended, so it goes on
    // with stays.
    EXPECT_EQ(Step(), c.afterResume);
  }
}

TEST_F(TriggerTest, EnterStayAndExitReachBothObjectsOnPhysicsSteps) {
  Body("Area", {0, 0, 0}, kTrigger);
  SceneObject& walker = Body("Walker", {5, 0, 0}, kMovingSolid);
  // Two solid colliders overlapping each other report nothing.
  Body("RockA", {20, 0, 0}, kSolid);
  // The rocks are 0.5 apart and stay that way, so a line from either of them would break each
  // later comparison in this test.
  Body("RockB", {20.5f, 0, 0}, kSolid);
  EXPECT_EQ(Step(), Lines{});

  // A distance of 0.8 is less than the 1 unit that two half widths add up to, so the boxes overlap
  // by 0.2.
  walker.GetTransform().SetPosition({0.8f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
  EXPECT_EQ(Step(2), (Lines{"Area stay Walker", "Walker stay Area", "Area stay Walker",
                            "Walker stay Area"}));

  // At 1.2 there is a gap of 0.2, so the pair ends with one exit for each side and no further
  // stay.
  walker.GetTransform().SetPosition({1.2f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"Area exit Walker", "Walker exit Area"}));
  EXPECT_EQ(Step(3), Lines{});
}

TEST_F(TriggerTest, ResizingOrRescalingAColliderInTheWorldChangesWhatItOverlaps) {
  SceneObject& area = Body("Area", {0, 0, 0}, kTrigger);
  Body("Walker", {2, 0, 0}, kMovingSolid);
  EXPECT_EQ(Step(), Lines{});
  // The area now reaches x 1.5, exactly where the walker at 2 begins, so the test expects touching
  // faces to count as an overlap.
  area.GetTransform().SetLocalScale({3, 1, 1});
  // Read before any step runs: the bounds must follow the transform at once.
  EXPECT_FLOAT_EQ(area.GetComponent<BoxCollider>()->GetBounds().max.x, 1.5f);
  EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
  // The scale still applies to the new size: 0.5 * 3 = 1.5 wide, so the area reaches only x 0.75
  // and lets go of the walker.
  area.GetComponent<BoxCollider>()->SetSize({0.5f, 1, 1});
  EXPECT_EQ(Step(), (Lines{"Area exit Walker", "Walker exit Area"}));
}

TEST_F(TriggerTest, MovesThroughAParentAndTurningIntoATriggerReachTheWorld) {
  // The carrier's Rigidbody moves the collider below it.
  SceneObject& carrier = engine->GetScene().CreateObject("Carrier");
  carrier.GetTransform().SetPosition({5, 0, 0});
  carrier.AddComponent<Rigidbody>();
  SceneObject& walker = Body("Walker", {5, 0, 0}, kSolid);
  // The walker keeps its world position when it gets a parent, so it now sits right on the
  // carrier. Had the 5 become a local offset, moving the carrier to 0.8 would leave it far from
  // the area.
  walker.GetTransform().SetParent(&carrier.GetTransform());
  Body("Area", {0, 0, 0}, kTrigger);
  SceneObject& rock = Body("Rock", {-3, 0, 0}, kSolid);
  EXPECT_EQ(Step(), Lines{});

  carrier.GetTransform().SetPosition({0.8f, 0, 0});
  // The walker was made before the area here and comes first in each pair of lines, the reverse of
  // the tests that build the area first.
  EXPECT_EQ(Step(), (Lines{"Walker enter Area", "Area enter Walker"}));
  // One move takes the walker out of the area and onto the rock at -3. Only the exit is reported,
  // since the rock is still solid.
  carrier.GetTransform().SetPosition({-3.5f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"Walker exit Area", "Area exit Walker"}));

  // The walker now overlaps the rock: nothing between two solids, until one turns trigger.
  rock.GetComponent<BoxCollider>()->SetTrigger(true);
  EXPECT_EQ(Step(), (Lines{"Walker enter Rock", "Rock enter Walker"}));
  // Nothing moves, yet the pair loses its only trigger and has to end with exits.
  rock.GetComponent<BoxCollider>()->SetTrigger(false);
  EXPECT_EQ(Step(), (Lines{"Walker exit Rock", "Rock exit Walker"}));
}

TEST_F(TriggerTest, CallbacksFollowFixedStepsNotFrames) {
  Body("Area", {0, 0, 0}, kTrigger);
  Body("Walker", {0.5f, 0, 0}, kMovingSolid);
  // Frames of 0.01 s: a physics step every second frame.
  lines.clear();
  // Four frames of 0.01 s add up to two steps of 0.02 s, so one enter and one stay are expected
  // for each side, not four events.
  engine->RunFrames(4, kStep / 2);
  EXPECT_EQ(lines, (Lines{"Area enter Walker", "Walker enter Area", "Area stay Walker",
                          "Walker stay Area"}));
}

TEST_F(TriggerTest, InactiveObjectsAndDisabledCollidersTakeNoPart) {
  struct Case {
    const char* what;
    // Takes the walker out before the first step. The pair has then never begun, so not even an
    // exit may appear.
    void (*exclude)(SceneObject& walker, SceneObject& parent);
    void (*include)(SceneObject& walker, SceneObject& parent);
  };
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
    Body("Area", {0, 0, 0}, kTrigger);
    SceneObject& parent = engine->GetScene().CreateObject("Parent");
    SceneObject& walker = Body("Walker", {0.5f, 0, 0}, kMovingSolid);
    walker.GetTransform().SetParent(&parent.GetTransform());
    c.exclude(walker, parent);
    EXPECT_EQ(Step(3), Lines{});
    // The ray goes down at the walker's centre, so a walker still known to the world would make a
    // second hit.
    EXPECT_EQ(engine->Service<engine::PhysicsWorld>().RaycastAll({0.5f, 5, 0}, {0, -1, 0}).size(),
              1u)
        << "only the area is seen by a ray";

    // The bodies already overlap when the walker comes back, and that still has to begin with an
    // enter.
    c.include(walker, parent);
    EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
  }
}

TEST_F(TriggerTest, DisablingAColliderWhileOverlappingDeliversItsExitAtOnce) {
  Body("Area", {0, 0, 0}, kTrigger);
  SceneObject& walker = Body("Walker", {0.5f, 0, 0}, kMovingSolid);
  Step();
  // Drops the enters, so that what is in the list afterwards comes from the SetEnabled call alone.
  lines.clear();
  // The exit must arrive inside this call. The list is read directly because Step would clear it
  // first.
  walker.GetComponent<BoxCollider>()->SetEnabled(false);
  // The walker's other components are still enabled, so it hears its side too.
  EXPECT_EQ(lines, (Lines{"Area exit Walker", "Walker exit Area"}));
  EXPECT_EQ(Step(2), Lines{});

  walker.GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Step(), (Lines{"Area enter Walker", "Walker enter Area"}));
}

TEST_F(TriggerTest, ADestroyedColliderLeavesWithAnExitAndIsNeverReachedAgain) {
  Body("Area", {0, 0, 0}, kTrigger);
  SceneObject& walker = Body("Walker", {0.5f, 0, 0}, kMovingSolid);
  // Overlaps the area from the other side and stays, to show that losing the walker leaves the
  // area's other pair alone.
  Body("Other", {-0.5f, 0, 0}, kMovingSolid);
  Step();
  // During the frame that follows the area still hears a stay and then the exit, while the
  // walker's own log stays silent.
  engine->GetScene().Destroy(walker);
  // The object goes at the end of the frame; from the Destroy call on it hears nothing.
  EXPECT_EQ(Step(),
            (Lines{"Area stay Walker", "Area stay Other", "Other stay Area", "Area exit Walker"}));
  // The exit came once. From here on only the surviving pair reports.
  EXPECT_EQ(Step(), (Lines{"Area stay Other", "Other stay Area"}));
  EXPECT_EQ(engine->Service<engine::PhysicsWorld>().RaycastAll({-5, 0, 0}, {1, 0, 0}).size(), 2u);
}

// Disables whatever it meets from inside its own enter callback.
class Disabler : public engine::Component {
 public:
  // Ends the pair while its enter is still being delivered, so the world has to cope with a
  // collider that drops out in the middle of its callbacks.
  void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

TEST_F(TriggerTest, ACallbackThatDisablesTheOtherColliderEndsThePairCleanly) {
  SceneObject& area = Body("Area", {0, 0, 0}, kTrigger);
  // Added after the area's TriggerLog. The check that the enter is the first line depends on the
  // log being reached before the Disabler.
  area.AddComponent<Disabler>();
  Body("Walker", {0.5f, 0, 0}, kMovingSolid);
  const Lines first = Step();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "Area enter Walker");
  // Searched for instead of comparing the whole list, which leaves open what else is heard in that
  // step, such as the walker's own side.
  EXPECT_NE(std::find(first.begin(), first.end(), "Area exit Walker"), first.end());
  EXPECT_EQ(Step(2), Lines{}) << "no stay after the pair ended";
}

}  // namespace
