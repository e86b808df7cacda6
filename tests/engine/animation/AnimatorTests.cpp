#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::Engine;
using engine::SceneObject;

std::shared_ptr<const AnimatorController> Controller(const std::string& json) {
  std::string error;
  auto controller = engine::AnimatorControllerParser::Parse(json, error);
  EXPECT_TRUE(controller) << error;
  return controller;
}

// Records the animation events its object receives; may act on one.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(int id) override {
    ids.push_back(id);
    if (onEvent) onEvent(id);
  }
  std::vector<int> ids;
  std::function<void(int)> onEvent;
};

class AnimatorTest : public ::testing::Test {
 protected:
  Animator& AddAnimator(const std::string& json) {
    animator.SetController(Controller(json));
    return animator;
  }

  Engine engine;
  SceneObject& object = engine.GetScene().CreateObject("Hero");
  Animator& animator = object.AddComponent<Animator>();
  EventLog& events = object.AddComponent<EventLog>();
};

// Two states, Start and Goal, and one transition between them under `condition`.
std::string OneCondition(const std::string& parameter, const std::string& condition) {
  return R"({ "parameters": [ )" + parameter + R"( ],
    "states": [ { "name": "Start", "clip": { "length": 1, "loop": true } },
                { "name": "Goal", "clip": { "length": 1, "loop": true } } ],
    "defaultState": "Start",
    "transitions": [ { "from": "Start", "to": "Goal", "conditions": [ )" +
         condition + R"( ] } ] })";
}

TEST_F(AnimatorTest, EachKindOfConditionDecidesTheTransition) {
  struct Case {
    std::string name;
    std::string parameter;
    std::string condition;
    std::function<void(Animator&)> fails;
    std::function<void(Animator&)> passes;
  };
  const std::string count = R"({ "name": "Count", "type": "Int" })";
  const std::string speed = R"({ "name": "Speed", "type": "Float" })";
  const std::string open = R"({ "name": "Open", "type": "Bool", "default": true })";
  const std::string go = R"({ "name": "Go", "type": "Trigger" })";
  auto count_ = [](int v) { return [v](Animator& a) { a.SetInteger("Count", v); }; };
  auto speed_ = [](float v) { return [v](Animator& a) { a.SetFloat("Speed", v); }; };
  auto open_ = [](bool v) { return [v](Animator& a) { a.SetBool("Open", v); }; };
  const Case cases[] = {
      {"int greater", count, R"({"parameter": "Count", "mode": "Greater", "threshold": 3})",
       count_(3), count_(4)},
      {"int less", count, R"({"parameter": "Count", "mode": "Less", "threshold": 3})", count_(3),
       count_(2)},
      {"int equals", count, R"({"parameter": "Count", "mode": "Equals", "threshold": 2})",
       count_(1), count_(2)},
      {"int not equal", count, R"({"parameter": "Count", "mode": "NotEqual", "threshold": 0})",
       count_(0), count_(-1)},
      {"float greater", speed, R"({"parameter": "Speed", "mode": "Greater", "threshold": 0.5})",
       speed_(0.5f), speed_(0.6f)},
      {"float less", speed, R"({"parameter": "Speed", "mode": "Less", "threshold": -1})",
       speed_(-1.0f), speed_(-1.5f)},
      {"float equals", speed, R"({"parameter": "Speed", "mode": "Equals", "threshold": 0.1})",
       speed_(0.2f), speed_(0.1f)},
      {"float not equal", speed, R"({"parameter": "Speed", "mode": "NotEqual", "threshold": 0})",
       speed_(0.0f), speed_(0.25f)},
      {"bool true", open, R"({"parameter": "Open", "mode": "True"})", open_(false), open_(true)},
      {"bool false", open, R"({"parameter": "Open", "mode": "False"})", open_(true), open_(false)},
      {"trigger", go, R"({"parameter": "Go", "mode": "Trigger"})", [](Animator&) {},
       [](Animator& a) { a.SetTrigger("Go"); }},
  };
  for (const Case& c : cases) {
    AddAnimator(OneCondition(c.parameter, c.condition));
    c.fails(animator);
    engine.RunFrames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Start") << c.name;
    c.passes(animator);
    engine.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Goal") << c.name;
  }
}

TEST_F(AnimatorTest, ExitTimeWaitsForThatShareOfTheClipAndForTheConditions) {
  AddAnimator(R"({
    "parameters": [ { "name": "Ready", "type": "Bool" } ],
    "states": [ { "name": "Spin", "clip": { "length": 1, "loop": true } },
                { "name": "Wave", "clip": { "length": 2, "speed": 2 } },
                { "name": "Rest", "clip": { "length": 1 } } ],
    "defaultState": "Spin",
    "transitions": [
      { "from": "Spin", "to": "Wave", "exitTime": 1.5 },
      { "from": "Wave", "to": "Rest", "exitTime": 0.5,
        "conditions": [ { "parameter": "Ready", "mode": "True" } ] } ] })");
  engine.RunFrames(6, 0.25f);
  EXPECT_TRUE(animator.IsInState("Spin")) << "a looping clip counts its turns";
  engine.RunFrames(1, 0.25f);
  EXPECT_TRUE(animator.IsInState("Wave"));
  // Twice as fast: half of the 2 s clip after 0.5 s.
  engine.RunFrames(1, 0.25f);
  EXPECT_FLOAT_EQ(animator.CurrentStateNormalizedTime(), 0.5f);
  engine.RunFrames(1, 0.25f);
  EXPECT_TRUE(animator.IsInState("Wave")) << "exit time reached, condition not";
  animator.SetBool("Ready", true);
  engine.RunFrames(1, 0.25f);
  EXPECT_TRUE(animator.IsInState("Rest"));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionThatTakesIt) {
  AddAnimator(R"({
    "parameters": [ { "name": "Jump", "type": "Trigger" } ],
    "states": [ { "name": "Ground", "clip": { "length": 1, "loop": true } },
                { "name": "Air", "clip": { "length": 0.5 } } ],
    "defaultState": "Ground",
    "transitions": [
      { "from": "Ground", "to": "Air",
        "conditions": [ { "parameter": "Jump", "mode": "Trigger" } ] },
      { "from": "Air", "to": "Ground", "exitTime": 1 } ] })");
  animator.SetTrigger("Jump");
  animator.SetTrigger("Jump");
  engine.RunFrames(1, 0.25f);
  EXPECT_TRUE(animator.IsInState("Air"));
  EXPECT_FALSE(animator.GetBool("Jump")) << "both presses were one trigger, now used";
  engine.RunFrames(4, 0.25f);
  EXPECT_TRUE(animator.IsInState("Ground")) << "and it does not jump again";

  // Set while nothing can take it, it waits for a state that can.
  animator.Play("Air");
  animator.SetTrigger("Jump");
  engine.RunFrames(3, 0.25f);
  EXPECT_TRUE(animator.IsInState("Ground"));
  EXPECT_TRUE(animator.GetBool("Jump"));
  engine.RunFrames(1, 0.25f);
  EXPECT_TRUE(animator.IsInState("Air"));

  animator.Play("Ground");
  animator.SetTrigger("Jump");
  animator.ResetTrigger("Jump");
  engine.RunFrames(1, 0.25f);
  EXPECT_TRUE(animator.IsInState("Ground"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndRestartOnlyWhenAllowed) {
  const std::string json = R"({
    "parameters": [ { "name": "Hit", "type": "Trigger" }, { "name": "Walk", "type": "Bool" } ],
    "states": [ { "name": "Idle", "clip": { "length": 1, "loop": true } },
                { "name": "Walk", "clip": { "length": 1, "loop": true } },
                { "name": "Hurt", "clip": { "length": 1, "loop": true } } ],
    "defaultState": "Idle",
    "transitions": [
      { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Walk", "mode": "True" } ] },
      { "from": "AnyState", "to": "Hurt", "canTransitionToSelf": SELF,
        "conditions": [ { "parameter": "Hit", "mode": "Trigger" } ] } ] })";
  for (const bool restarts : {false, true}) {
    std::string withSelf = json;
    withSelf.replace(withSelf.find("SELF"), 4, restarts ? "true" : "false");
    AddAnimator(withSelf);
    animator.SetBool("Walk", true);
    animator.SetTrigger("Hit");
    engine.RunFrames(2, 0.25f);
    EXPECT_TRUE(animator.IsInState("Hurt")) << "from any state wins";
    animator.SetTrigger("Hit");
    engine.RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(animator.CurrentStateNormalizedTime(), restarts ? 0.25f : 0.75f) << restarts;
    EXPECT_EQ(animator.GetBool("Hit"), !restarts) << "a trigger nothing took stays set";
  }
}

TEST_F(AnimatorTest, EventsFireInOrderAcrossLoopsAndLongFrames) {
  AddAnimator(R"({
    "states": [ { "name": "Loop", "clip": { "length": 1, "loop": true,
      "events": [ { "time": 0.75, "id": 2 }, { "time": 0, "id": 10 }, { "time": 0.25, "id": 1 } ] } } ],
    "defaultState": "Loop" })");
  engine.RunFrames(1, 0.5f);
  EXPECT_EQ(events.ids, (std::vector<int>{10, 1})) << "the start counts on the first step";
  engine.RunFrames(1, 0.5f);
  EXPECT_EQ(events.ids, (std::vector<int>{10, 1, 2, 10})) << "the wrap is the next start";
  events.ids.clear();
  engine.RunFrames(1, 2.0f);
  EXPECT_EQ(events.ids, (std::vector<int>{1, 2, 10, 1, 2, 10}));
}

// Records the last value of every property a clip drives.
class PropertyLog : public engine::Component, public engine::AnimatedPropertyReceiver {
 public:
  void OnAnimatedProperty(std::string_view property, float value) override {
    values[std::string(property)] = value;
  }
  std::map<std::string, float> values;
};

TEST_F(AnimatorTest, CurvesDriveTheirPropertiesEveryFrameLinearlyAndHoldTheirEnds) {
  auto& log = object.AddComponent<PropertyLog>();
  AddAnimator(R"({
    "states": [ { "name": "Loop", "clip": { "length": 1, "loop": true, "curves": [
                  { "property": "alpha", "keys": [ [0.25, 0], [0.75, 1] ] } ] } },
                { "name": "Once", "clip": { "length": 1, "curves": [
                  { "property": "scale", "keys": [ [0, 1], [1, 3] ] } ] } } ],
    "defaultState": "Loop" })");
  struct Step {
    float dt;
    float alpha;
  };
  // Held before the first key, linear between them, held after the last, and wrapped by the loop.
  for (const Step step : {Step{0.125f, 0.0f}, {0.375f, 0.5f}, {0.375f, 1.0f}, {0.625f, 0.5f}}) {
    engine.RunFrames(1, step.dt);
    EXPECT_NEAR(log.values["alpha"], step.alpha, 1e-5f)
        << "at " << animator.CurrentStateNormalizedTime();
  }
  animator.Play("Once");
  engine.RunFrames(1, 0.5f);
  EXPECT_NEAR(log.values["scale"], 2.0f, 1e-5f);
  engine.RunFrames(1, 5.0f);
  EXPECT_NEAR(log.values["scale"], 3.0f, 1e-5f) << "a one-shot clip rests on its last key";
}

TEST_F(AnimatorTest, AOneShotClipFiresItsEventsOnceAndOnlyOnItsOwnObject) {
  SceneObject& other = engine.GetScene().CreateObject("Bystander");
  EventLog& bystander = other.AddComponent<EventLog>();
  EventLog& second = object.AddComponent<EventLog>();
  AddAnimator(R"({
    "states": [ { "name": "Once", "clip": { "length": 0.5,
      "events": [ { "time": 0.2, "id": 1 }, { "time": 0.5, "id": 2 } ] } } ],
    "defaultState": "Once" })");
  engine.RunFrames(1, 0.25f);
  engine.RunFrames(1, 0.25f);
  engine.RunFrames(4, 0.25f);
  EXPECT_EQ(events.ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(second.ids, (std::vector<int>{1, 2}));
  EXPECT_TRUE(bystander.ids.empty());
}

TEST_F(AnimatorTest, LeavingTheStateFromAnEventDropsTheRestOfItsEvents) {
  AddAnimator(R"({
    "states": [ { "name": "A", "clip": { "length": 1,
                  "events": [ { "time": 0.1, "id": 1 }, { "time": 0.2, "id": 2 } ] } },
                { "name": "B", "clip": { "length": 1 } } ],
    "defaultState": "A" })");
  events.onEvent = [this](int id) {
    if (id == 1) animator.Play("B");
  };
  engine.RunFrames(1, 0.5f);
  EXPECT_EQ(events.ids, (std::vector<int>{1}));
  EXPECT_TRUE(animator.IsInState("B"));
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
  AddAnimator(OneCondition(R"({ "name": "Go", "type": "Trigger" })",
                           R"({"parameter": "Go", "mode": "Trigger"})"));
  LogCapture log;
  animator.SetTrigger("Gone");
  animator.SetInteger("Go", 3);
  animator.Play("Nowhere");
  EXPECT_FALSE(animator.GetBool("Gone"));
  engine.RunFrames(1);
  EXPECT_TRUE(animator.IsInState("Start"));
  ASSERT_EQ(log.lines.size(), 4u);
  for (const auto& line : log.lines) {
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    EXPECT_NE(line.text.find("\"Hero\""), std::string::npos) << line.text;
  }
  EXPECT_TRUE(log.Contains("\"Gone\""));
  EXPECT_TRUE(log.Contains("\"Go\" is of type Trigger, not Int"));
  EXPECT_TRUE(log.Contains("\"Nowhere\""));
}

TEST_F(AnimatorTest, OnlyEnabledAnimatorsRunAndEachEnableStartsOver) {
  AddAnimator(R"({
    "parameters": [ { "name": "Go", "type": "Trigger" } ],
    "states": [ { "name": "Start", "clip": { "length": 1, "events": [ { "time": 0.5, "id": 7 } ] } },
                { "name": "Goal", "clip": { "length": 1 } } ],
    "defaultState": "Start",
    "transitions": [ { "from": "Start", "to": "Goal",
      "conditions": [ { "parameter": "Go", "mode": "Trigger" } ] } ] })");
  object.SetActive(false);
  engine.RunFrames(4, 0.25f);
  EXPECT_TRUE(events.ids.empty());
  EXPECT_FALSE(engine.Service<engine::AnimationSystem>().IsRegistered(animator));

  object.SetActive(true);
  animator.SetTrigger("Go");
  engine.RunFrames(1, 0.25f);
  EXPECT_TRUE(animator.IsInState("Goal"));
  animator.SetEnabled(false);
  animator.SetEnabled(true);
  EXPECT_TRUE(animator.IsInState("Start"));
  EXPECT_FALSE(animator.GetBool("Go"));
}

// What is set on an animator whose object is still being built (not yet enabled) stands when it
// first runs: a level raises a saved island that way while it loads. Only a later enable
// starts it over.
TEST_F(AnimatorTest, WhatIsSetBeforeTheFirstEnableStands) {
  SceneObject& island = engine.GetScene().CreateObject("Island");
  island.SetActive(false);
  Animator& rise = island.AddComponent<Animator>();
  rise.SetController(Controller(OneCondition(R"({ "name": "State", "type": "Int" })",
                                             R"({ "parameter": "State", "mode": "Equals",
                                                  "threshold": 2 })")));
  rise.SetInteger("State", 2);
  island.SetActive(true);
  engine.RunFrames(1, 0.25f);
  EXPECT_EQ(rise.GetInteger("State"), 2);
  EXPECT_TRUE(rise.IsInState("Goal"));

  island.SetActive(false);
  island.SetActive(true);
  EXPECT_EQ(rise.GetInteger("State"), 0);
  EXPECT_TRUE(rise.IsInState("Start"));
}

// The curtain the game closes over a screen change.
class CurtainTest : public AnimatorTest {
 protected:
  void SetUp() override {
    auto& assets =
        engine.InstallService(std::make_unique<engine::AssetDatabase>(SALTMERE_SOURCE_ASSETS));
    animator.SetController(assets.Load<AnimatorController>("PreloadCurtain"));
    ASSERT_TRUE(animator.Controller());
    events.onEvent = [this](int) { stateAtEvent = animator.CurrentStateName(); };
  }
  std::string stateAtEvent;
};

TEST_F(CurtainTest, EachPreloadClosesTheCurtainAndCallsEventOneOnce) {
  engine.RunFrames(60);
  EXPECT_TRUE(events.ids.empty()) << "an idle curtain stays open";

  for (int preload = 1; preload <= 2; ++preload) {
    animator.SetTrigger("Preload");
    engine.RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Close"));
    engine.RunFrames(120);
    EXPECT_EQ(events.ids, std::vector<int>(static_cast<size_t>(preload), 1));
    EXPECT_EQ(stateAtEvent, "Close") << "fired while the screen is covered";
    EXPECT_TRUE(animator.IsInState("Idle"));
  }
}

TEST_F(CurtainTest, TheCurtainCoversTheScreenWhenItsEventFiresAndIsClearOtherwise) {
  auto& image = object.AddComponent<engine::Image>();
  float alphaAtEvent = -1.0f;
  events.onEvent = [&](int) { alphaAtEvent = image.GetColor().a; };
  engine.RunFrames(2);
  EXPECT_EQ(image.GetColor().a, 0.0f) << "idle";
  animator.SetTrigger("Preload");
  engine.RunFrames(15);
  EXPECT_GT(image.GetColor().a, 0.0f);
  EXPECT_LT(image.GetColor().a, 1.0f) << "fading in";
  engine.RunFrames(120);
  EXPECT_EQ(alphaAtEvent, 1.0f);
  EXPECT_EQ(image.GetColor().a, 0.0f) << "open again";
}

TEST_F(CurtainTest, APreloadDuringTheCurtainClosesItOnceMore) {
  animator.SetTrigger("Preload");
  engine.RunFrames(10);
  animator.SetTrigger("Preload");
  engine.RunFrames(180);
  EXPECT_EQ(events.ids, (std::vector<int>{1, 1}));
  EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
