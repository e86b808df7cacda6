#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Engine;

// Shared by all steppers and kept between tests, so SetUp has to empty it.
std::vector<std::string> steps;

class Stepper : public engine::Component {
 public:
  engine::Routine Script() {
    steps.push_back("begin");
    co_await engine::NextFrame();
    steps.push_back("next frame");
    co_await engine::Seconds(0.1f);
    steps.push_back("after 0.1 s");
    // The condition reads the component through this, so it depends on the routine ending with its
    // component.
    co_await engine::Until([this] { return go; });
    steps.push_back("until");
  }
  bool go = false;
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { steps.clear(); }
  Engine engine;
  engine::Scene& scene = engine.GetScene();
};

TEST_F(RoutineTest, RunsToFirstAwaitAtOnceThenResumesPerFrame) {
  auto& stepper = scene.CreateObject("o").AddComponent<Stepper>();
  stepper.StartRoutine(stepper.Script());
  EXPECT_EQ(steps, std::vector<std::string>{"begin"});
  engine.Frame(0.05f);
  EXPECT_EQ(steps.back(), "next frame");
  // The 0.1 s wait began in the frame before, so this frame is its first 0.05 s and the next one
  // completes it.
  engine.Frame(0.05f);
  EXPECT_EQ(steps.size(), 2u) << "0.05 s of the 0.1 s wait has passed";
  engine.Frame(0.05f);
  EXPECT_EQ(steps.back(), "after 0.1 s");
  engine.RunFrames(3);
  EXPECT_EQ(steps.size(), 3u);
  stepper.go = true;
  engine.Frame(0.0f);
  EXPECT_EQ(steps.back(), "until");
}

TEST_F(RoutineTest, SecondsCountGameTimeNotWallTime) {
  auto& stepper = scene.CreateObject("o").AddComponent<Stepper>();
  stepper.StartRoutine(stepper.Script());
  engine.Frame(0.0f);
  engine::Time::SetTimeScale(0.0f);
  // Two seconds of frames pass, twenty times the wait, yet none of it counts while the scale is 0.
  engine.RunFrames(20, 0.1f);
  EXPECT_EQ(steps.back(), "next frame");
  engine::Time::SetTimeScale(1.0f);
  engine.Frame(0.1f);
  EXPECT_EQ(steps.back(), "after 0.1 s");
}

TEST_F(RoutineTest, StopsWithItsComponentOrItsObjectsDeactivation) {
  auto& first = scene.CreateObject("a").AddComponent<Stepper>();
  auto& second = scene.CreateObject("b").AddComponent<Stepper>();
  first.StartRoutine(first.Script());
  second.StartRoutine(second.Script());
  // The component itself lasts until the end of the next frame, but its routine is not resumed in
  // that frame.
  scene.Destroy(first.GetSceneObject());
  second.GetSceneObject().SetActive(false);
  engine.RunFrames(5);
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "begin"}));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
  auto& stepper = scene.CreateObject("o").AddComponent<Stepper>();
  const engine::RoutineId stopped = stepper.StartRoutine(stepper.Script());
  stepper.StartRoutine(stepper.Script());
  stepper.StopRoutine(stopped);
  engine.Frame(0.0f);
  // Both routines reach their first wait before the stop, hence two beginnings and one
  // continuation.
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "begin", "next frame"}));
}

}  // namespace
