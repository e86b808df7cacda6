#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/assets/AssetDatabase.h"
#include "support/LogCapture.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorControllerParser;

// A valid controller with `change` spliced in where it says CHANGE.
std::string With(const std::string& change) {
  std::string json = R"({
    "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Open", "type": "Bool" } ],
    "states": [ { "name": "A", "clip": { "length": 1 } }, { "name": "B", "clip": { "length": 1 } } ],
    "defaultState": "A",
    "transitions": [ { "from": "A", "to": "B",
                       "conditions": [ { "parameter": "Go", "mode": "Trigger" } ] } ] CHANGE })";
  json.replace(json.find("CHANGE"), 6, change);
  return json;
}

// Replaces the states with `states`.
std::string WithStates(const std::string& states) {
  return R"({ "states": [ )" + states + R"( ], "defaultState": "A" })";
}

// Replaces the transitions with one transition.
std::string WithTransition(const std::string& transition) {
  return R"({ "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Open", "type": "Bool" } ],
    "states": [ { "name": "A", "clip": { "length": 1 } }, { "name": "B", "clip": { "length": 1 } } ],
    "defaultState": "A", "transitions": [ )" +
         transition + " ] }";
}

TEST(AnimatorControllerParserTest, ReadsEverythingAFileDeclares) {
  std::string error;
  const auto controller = AnimatorControllerParser::Parse(R"({
    "parameters": [ { "name": "State", "type": "Int", "default": 2 },
                    { "name": "Speed", "type": "Float", "default": 1.5 } ],
    "states": [ { "name": "Idle", "clip": { "length": 2, "loop": true, "speed": 0.5,
                  "events": [ { "time": 1.5, "id": 4 }, { "time": 0.5, "id": 3 } ] } },
                { "name": "Run", "clip": { "length": 1 } } ],
    "defaultState": "Run",
    "transitions": [
      { "from": "Idle", "to": "Run", "exitTime": 0.75,
        "conditions": [ { "parameter": "State", "mode": "Equals", "threshold": 3 } ] },
      { "from": "AnyState", "to": "Idle", "canTransitionToSelf": true,
        "conditions": [ { "parameter": "Speed", "mode": "Less", "threshold": 0.25 } ] } ] })",
                                                          error);
  ASSERT_TRUE(controller) << error;
  EXPECT_EQ(controller->Parameters()[0].defaultValue.integer, 2);
  EXPECT_FLOAT_EQ(controller->Parameters()[1].defaultValue.number, 1.5f);
  const engine::AnimationClip& idle = controller->States()[0].clip;
  EXPECT_TRUE(idle.loop);
  EXPECT_FLOAT_EQ(idle.speed, 0.5f);
  ASSERT_EQ(idle.events.size(), 2u);
  EXPECT_EQ(idle.events[0].id, 3) << "events are kept in time order";
  EXPECT_EQ(controller->DefaultState(), controller->FindState("Run"));
  const engine::AnimatorTransition& fromIdle = controller->Transitions()[0];
  EXPECT_EQ(fromIdle.exitTime, 0.75f);
  EXPECT_EQ(fromIdle.conditions[0].threshold.integer, 3);
  EXPECT_EQ(controller->TransitionsFrom(0), (std::vector<int>{1, 0})) << "any state first";
  EXPECT_TRUE(controller->Transitions()[1].canTransitionToSelf);
}

TEST(AnimatorControllerParserTest, ABadFileSaysWhatIsWrongAndWhere) {
  struct Case {
    std::string json;
    std::string error;
  };
  const Case cases[] = {
      {"{ \"states\": [", "malformed JSON"},
      {R"({ "defaultState": "A" })", "controller: missing \"states\""},
      {With(R"(, "speed": 2)"), "controller: unknown key \"speed\""},
      {WithStates(R"({ "name": "A", "clip": { "lenght": 1 } })"),
       "controller.states[0].clip: unknown key \"lenght\""},
      {WithStates(R"({ "name": "A", "clip": { "length": 0 } })"),
       "controller.states[0].clip.length: must be more than 0"},
      {WithStates(
           R"({ "name": "A", "clip": { "length": 1, "events": [ { "time": 2, "id": 1 } ] } })"),
       "controller.states[0].clip.events[0]: time 2.000000 is outside the clip"},
      {WithStates(R"({ "name": "A", "clip": { "length": 1, "speed": -1 } })"),
       "clip.speed: must not be negative"},
      {WithStates(R"({ "name": "A", "clip": { "length": 1, "curves": [ { "property": "alpha",
           "keys": [ [0, 0], [2, 1] ] } ] } })"),
       "clip.curves[0].keys[1][0]: is outside the clip"},
      {WithStates(R"({ "name": "A", "clip": { "length": 1, "curves": [ { "property": "alpha",
           "keys": [ [0.5, 0], [0.25, 1] ] } ] } })"),
       "clip.curves[0].keys[1][0]: goes back in time"},
      {WithStates(R"({ "name": "A", "clip": { "length": 1, "curves": [ { "property": "alpha",
           "keys": [ [0.5] ] } ] } })"),
       "clip.curves[0].keys[0]: must be [time, value]"},
      {WithStates(R"({ "name": "A", "clip": { "length": 1, "curves": [ { "property": "alpha",
           "keys": [] } ] } })"),
       "clip.curves[0].keys: needs at least one key"},
      {WithStates(
           R"({ "name": "A", "clip": { "length": 1 } }, { "name": "A", "clip": { "length": 1 } })"),
       "controller.states[1]: state \"A\" is declared twice"},
      {WithStates(R"({ "name": "AnyState", "clip": { "length": 1 } })"), "is reserved"},
      {R"({ "states": [ { "name": "A", "clip": { "length": 1 } } ], "defaultState": "Z" })",
       "controller.defaultState: no state named \"Z\""},
      {WithTransition(R"({ "from": "A", "to": "C", "exitTime": 1 })"),
       "controller.transitions[0].to: no state named \"C\""},
      {WithTransition(R"({ "from": "A", "to": "B" })"),
       "controller.transitions[0]: needs a condition or an exit time"},
      {WithTransition(
           R"({ "from": "A", "to": "B", "conditions": [ { "parameter": "Stop", "mode": "True" } ] })"),
       "conditions[0].parameter: no parameter named \"Stop\""},
      {WithTransition(
           R"({ "from": "A", "to": "B", "conditions": [ { "parameter": "Open", "mode": "Greater", "threshold": 1 } ] })"),
       "conditions[0].mode: mode Greater does not apply to a Bool parameter"},
      {WithTransition(
           R"({ "from": "A", "to": "B", "conditions": [ { "parameter": "Open", "mode": "True", "threshold": 1 } ] })"),
       "conditions[0].threshold: is not used by mode True"},
      {WithTransition(R"({ "from": "A", "to": "B", "exitTime": 1, "canTransitionToSelf": true })"),
       "canTransitionToSelf: applies only to transitions from AnyState"},
      {R"({ "parameters": [ { "name": "N", "type": "Int", "default": 1.5 } ],
           "states": [ { "name": "A", "clip": { "length": 1 } } ], "defaultState": "A" })",
       "controller.parameters[0].default: must be a whole number"},
      {R"({ "parameters": [ { "name": "N", "type": "Integer" } ],
           "states": [ { "name": "A", "clip": { "length": 1 } } ], "defaultState": "A" })",
       "controller.parameters[0].type: unknown type \"Integer\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimatorControllerParser::Parse(c.json, error)) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos)
        << "wanted: " << c.error << "\ngot: " << error;
  }
}

TEST(AnimatorControllerParserTest, ABadFileInTheAssetsIsOneErrorLineNamingIt) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "saltmere-animator-controller-test";
  fs::create_directories(root / "animators");
  const fs::path file = root / "animators" / "Door.json";
  std::ofstream(file) << WithStates(R"({ "name": "A", "clip": { "length": -1 } })");

  engine::AssetDatabase assets(root);
  LogCapture log;
  EXPECT_FALSE(assets.Load<AnimatorController>("Door"));
  fs::remove_all(root);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.lines[0].text.find(file.string()), std::string::npos) << log.lines[0].text;
  EXPECT_NE(log.lines[0].text.find("length: must be more than 0"), std::string::npos)
      << log.lines[0].text;
}

}  // namespace
