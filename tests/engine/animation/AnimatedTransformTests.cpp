#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/core/Transform.h"
#include "support/SceneFixture.h"

namespace {

using engine::Animator;
using engine::SceneObject;
using ::testing::HasSubstr;

MATCHER_P(Near, expected, "") {
  return glm::all(glm::epsilonEqual(arg, expected, 1e-3f));
}

// Rotations compare as quaternions: Euler angles read back wrap (-0 comes back as 360).
MATCHER_P(Turned, expected, "") {
  return std::abs(glm::dot(arg.LocalRotation(), expected)) > 1.0f - 1e-6f;
}

class EventLog : public engine::Component, public engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(int id) override { ids.push_back(id); }
  std::vector<int> ids;
};

// A character whose animator sits on "Model", with an arm in a shoulder, a leg and a hidden
// tool below it.
class AnimatedTransformTest : public SceneFixture {
 protected:
  AnimatedTransformTest() {
    Load(R"({"name": "Hero", "children": [{"name": "Model", "children": [
        {"name": "Shoulder", "transform": {"position": [0.5, 1.4, 0], "rotation": [0, 0, -10]},
         "children": [{"name": "Arm", "transform": {"position": [0, -0.3, 0]}}]},
        {"name": "Leg", "transform": {"position": [0.2, 0.4, 0], "scale": [1, 2, 1]}},
        {"name": "Tool", "active": false}]}]})");
    model_ = Find("Model");
    animator_ = &model_->AddComponent<Animator>();
    events_ = &model_->AddComponent<EventLog>();
  }

  void Run(const std::string& json) {
    std::string error;
    animator_->SetController(engine::AnimatorControllerParser::Parse(json, error, "HeroMotion"));
    ASSERT_TRUE(animator_->Controller()) << error;
  }
  engine::Transform& At(const char* name) const { return Find(name)->GetTransform(); }
  // The rotation of those angles, as the engine composes them.
  glm::quat Euler(glm::vec3 degrees) {
    scratch_.SetLocalEulerAngles(degrees);
    return scratch_.LocalRotation();
  }

  SceneObject* model_ = nullptr;
  Animator* animator_ = nullptr;
  EventLog* events_ = nullptr;
  engine::Transform& scratch_ = Scene().CreateObject("Scratch").GetTransform();
};

TEST_F(AnimatedTransformTest, KeysInterpolateOnTheDescendantsTheirPathsName) {
  Run(R"({ "states": [ { "name": "Swing", "clip": { "length": 1, "loop": true,
      "events": [ { "time": 0.2, "id": 0 }, { "time": 0.6, "id": 1 } ],
      "curves": [
        { "path": "Shoulder", "property": "rotation.x", "keys": [[0, 0], [0.5, 60], [1, 0]] },
        { "path": "Shoulder/Arm", "property": "position.y", "keys": [[0, -0.3], [1, -0.7]] },
        { "path": "Leg", "property": "scale.y", "keys": [[0, 2], [1, 4]] },
        { "path": "Tool", "property": "active", "keys": [[0, 0], [0.5, 0], [0.5, 1]] } ] } } ],
    "defaultState": "Swing" })");
  Step(5, 0.05f);  // a quarter of the way, between the first keys
  EXPECT_THAT(At("Shoulder"), Turned(Euler({30, 0, 350})))
      << "the axes no curve names keep their own angle";
  EXPECT_THAT(At("Shoulder").LocalPosition(), Near(glm::vec3(0.5f, 1.4f, 0)));
  EXPECT_THAT(At("Arm").LocalPosition(), Near(glm::vec3(0, -0.4f, 0)));
  EXPECT_THAT(At("Leg").LocalScale(), Near(glm::vec3(1, 2.5f, 1)));
  EXPECT_FALSE(Find("Tool")->ActiveSelf()) << "two keys at one time make a step";
  EXPECT_EQ(events_->ids, std::vector<int>{0});

  Step(10, 0.05f);
  EXPECT_NEAR(At("Shoulder").LocalEulerAngles().x, 30.0f, 1e-3f) << "on the way back";
  EXPECT_TRUE(Find("Tool")->ActiveSelf());
  EXPECT_EQ(events_->ids, (std::vector<int>{0, 1})) << "clip events fire as before";
}

const char* kHandOver = R"({
  "parameters": [ { "name": "Go", "type": "Trigger" } ],
  "states": [
    { "name": "Raise", "clip": { "length": 1, "loop": true, "curves": [
        { "path": "Shoulder", "property": "rotation.x", "keys": [[0, 80]] },
        { "path": "Leg", "property": "position.y", "keys": [[0, 1]] } ] } },
    { "name": "Kneel", "clip": { "length": 1, "loop": true, "curves": [
        { "path": "Leg", "property": "position.y", "keys": [[0, 0]] },
        { "path": "Shoulder", "property": "rotation.z", "keys": [[0, 20]] } ] } } ],
  "defaultState": "Raise",
  "transitions": [ { "from": "Raise", "to": "Kneel", FADE
                     "conditions": [ { "parameter": "Go", "mode": "Trigger" } ] } ] })";

std::string HandOver(const std::string& fade) {
  std::string json = kHandOver;
  json.replace(json.find("FADE"), 4, fade);
  return json;
}

TEST_F(AnimatedTransformTest, AStateChangeHandsOverAndWhatTheNewClipLeavesGoesBackToItsPose) {
  Run(HandOver(""));
  Step(2);
  EXPECT_THAT(At("Shoulder"), Turned(Euler({80, 0, 350})));
  animator_->SetTrigger("Go");
  Step();
  EXPECT_TRUE(animator_->IsInState("Kneel"));
  EXPECT_THAT(At("Shoulder"), Turned(Euler({0, 0, 20})))
      << "rotation.x is no longer driven and returns to its own 0";
  EXPECT_NEAR(At("Leg").LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(AnimatedTransformTest, ATransitionWithADurationCrossfadesTheShortWayRound) {
  Run(HandOver(R"("duration": 0.2,)"));
  Step(2);
  animator_->SetTrigger("Go");
  Step(1, 0.1f);
  // Halfway: rotation.z from its own -10 toward 20 goes through 5, not round through 185.
  EXPECT_THAT(At("Shoulder"), Turned(Euler({40, 0, 5})));
  EXPECT_NEAR(At("Leg").LocalPosition().y, 0.5f, 1e-4f);
  Step(1, 0.1f);
  EXPECT_THAT(At("Shoulder"), Turned(Euler({0, 0, 20})));
  Step(1, 0.1f);
  EXPECT_NEAR(At("Leg").LocalPosition().y, 0.0f, 1e-4f) << "and stays once the fade is over";
}

TEST_F(AnimatedTransformTest, AMissingChildIsOneWarningAndTheRestStillMoves) {
  Run(R"({ "states": [
    { "name": "Wave", "clip": { "length": 1, "loop": true, "curves": [
        { "path": "Shoulder/Hand", "property": "rotation.y", "keys": [[0, 10]] },
        { "path": "Shoulder/Hand", "property": "position.x", "keys": [[0, 1]] },
        { "path": "Leg", "property": "position.x", "keys": [[0, 1]] } ] } },
    { "name": "Point", "clip": { "length": 1, "curves": [
        { "path": "Shoulder/Hand", "property": "rotation.x", "keys": [[0, 10]] } ] } } ],
    "defaultState": "Wave" })");
  const size_t before = Log().lines.size();
  Step(3);
  animator_->Play("Point");
  Step(3);
  ASSERT_EQ(Log().lines.size(), before + 1) << "one line, however many curves and states";
  const std::string& line = Log().lines.back().text;
  EXPECT_THAT(line, HasSubstr("\"HeroMotion\""));
  EXPECT_THAT(line, HasSubstr("\"Shoulder/Hand\""));
  EXPECT_THAT(line, HasSubstr("\"Wave\", \"Point\""));
  EXPECT_THAT(line, HasSubstr("\"Model\""));
  animator_->Play("Wave");
  Step();
  EXPECT_NEAR(At("Leg").LocalPosition().x, 1.0f, 1e-5f);

  // A child that turns up later is found when the animator is rebound; one destroyed while
  // bound is passed over.
  Scene().CreateObject("Hand", Find("Shoulder"));
  animator_->Rebind();
  Step();
  EXPECT_NEAR(At("Hand").LocalPosition().x, 1.0f, 1e-5f);
  Scene().Destroy(*Find("Leg"));
  Step(2);
  EXPECT_EQ(Log().lines.size(), before + 1);
}

TEST_F(AnimatedTransformTest, RebindAndANewControllerPutTheOldPoseBack) {
  Run(HandOver(""));
  Step(3);
  ASSERT_NEAR(At("Leg").LocalPosition().y, 1.0f, 1e-5f);
  animator_->Rebind();
  EXPECT_NEAR(At("Leg").LocalPosition().y, 1.0f, 1e-5f) << "posed at its first moment";
  Run(R"({ "states": [ { "name": "Still", "clip": { "length": 1 } } ], "defaultState": "Still" })");
  Step();
  EXPECT_THAT(At("Leg").LocalPosition(), Near(glm::vec3(0.2f, 0.4f, 0)));
  EXPECT_THAT(At("Shoulder"), Turned(Euler({0, 0, 350})));
}

TEST_F(AnimatedTransformTest, AClipMayKeepPaceWithAFloatParameter) {
  Run(R"({ "parameters": [ { "name": "Speed", "type": "Float", "default": 1 } ],
    "states": [ { "name": "Walk", "clip": { "length": 1, "loop": true, "speed": 2,
                  "speedParameter": "Speed" } } ],
    "defaultState": "Walk" })");
  Step(1, 0.25f);
  EXPECT_NEAR(animator_->CurrentStateNormalizedTime(), 0.5f, 1e-5f);
  animator_->SetFloat("Speed", 0.25f);
  Step(1, 0.25f);
  EXPECT_NEAR(animator_->CurrentStateNormalizedTime(), 0.625f, 1e-5f);
  animator_->SetFloat("Speed", -1.0f);
  Step(1, 0.25f);
  EXPECT_NEAR(animator_->CurrentStateNormalizedTime(), 0.625f, 1e-5f) << "never backwards";
}

TEST(AnimatedTransformParserTest, BadChildCurvesSayWhatIsWrongAndWhere) {
  const auto withCurve = [](const std::string& curve, const std::string& clip = "") {
    return R"({ "parameters": [ { "name": "Busy", "type": "Bool" } ],
                "states": [ { "name": "A", "clip": { "length": 1, "curves": [ )" +
           curve + " ] " + clip + R"( } } ], "defaultState": "A" })";
  };
  struct Case {
    std::string json;
    std::string error;
  };
  const Case cases[] = {
      {withCurve(R"({ "path": "Arm", "property": "rotation.w", "keys": [[0, 1]] })"),
       "curves[0].property: unknown property \"rotation.w\" of a child"},
      {withCurve(R"({ "path": "Model//Arm", "property": "scale.x", "keys": [[0, 1]] })"),
       "curves[0].path: must be child names joined by '/'"},
      {withCurve(R"({ "path": "", "property": "scale.x", "keys": [[0, 1]] })"),
       "curves[0].path: must be child names"},
      {withCurve(R"({ "path": "Arm", "property": "scale.x", "keys": [[0, 1]] },
                    { "path": "Arm", "property": "scale.x", "keys": [[0, 2]] })"),
       "clip.curves: curves[0] and curves[1] both drive \"scale.x\" of \"Arm\""},
      {withCurve(R"({ "property": "alpha", "keys": [[0, 1]] })", R"(, "speedParameter": "Busy")"),
       "clip.speedParameter: parameter \"Busy\" is not a Float"},
      {withCurve(R"({ "property": "alpha", "keys": [[0, 1]] })", R"(, "speedParameter": "Pace")"),
       "clip.speedParameter: no parameter named \"Pace\""},
      {R"({ "states": [ { "name": "A", "clip": { "length": 1 } } ], "defaultState": "A",
            "transitions": [ { "from": "A", "to": "A", "exitTime": 1, "duration": -0.1 } ] })",
       "transitions[0].duration: must not be negative"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::AnimatorControllerParser::Parse(c.json, error)) << c.error;
    EXPECT_THAT(error, HasSubstr(c.error));
  }
}

}  // namespace
