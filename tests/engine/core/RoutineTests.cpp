/*
 * Checks how coroutine routines started by a component advance with the engine's frames.
 * StartRoutine runs the body up to its first co_await at once, and later frames resume it when its
 * wait is over. Stepper logs its progress to the shared steps list, while FrameStamper records
 * frame numbers to show that a wait costs at least one frame wherever the routine began. The
 * fixture clears the steps and resets GEMP around each test, because both outlast a single engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/CustomUpdate.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Engine.h"

namespace {

using engine::Engine;

std::vector<std::string> steps;

class Stepper : public engine::Component {
 public:
  engine::Routine Script() {
    steps.push_back("begin");
    co_await engine::NextFrame();
    steps.push_back("next frame");
    co_await engine::Seconds(0.1f);
    steps.push_back("after 0.1 s");
    co_await engine::Until([this] { return go; });
    steps.push_back("until");
  }
  bool go = false;
};

// Where in a frame a routine is started from.
enum class StartedFrom { OnStart, OnUpdate, BusHandler, AnotherRoutine, OnLateUpdate };

// Starts one routine from the chosen place and notes the frame of its start and of the end of
// each kind of wait, each of which is already satisfied when it begins.
class FrameStamper : public engine::Component, public virtual IUpdate {
 public:
  StartedFrom from = StartedFrom::OnStart;
  std::vector<int64_t> frames;

  // I_Update is reached through the bus, so the component has to be registered there. OnDestroy
  // takes it off again before the component is freed.
  void OnCreate() override { GEMP::AddAllInterfaceListeners(this); }
  void OnDestroy() override { GEMP::RemoveAllInterfaceListeners(this); }
  void OnStart() override {
    StartFrom(StartedFrom::OnStart);
    // Outer is started here but starts Waits one frame later, from inside a resumed routine, which
    // is the place this case is about.
    if (from == StartedFrom::AnotherRoutine) StartRoutine(Outer());
  }
  void OnUpdate() override { StartFrom(StartedFrom::OnUpdate); }
  void OnLateUpdate() override { StartFrom(StartedFrom::OnLateUpdate); }
  void I_Update(Payload*) override { StartFrom(StartedFrom::BusHandler); }

 private:
  void StartFrom(StartedFrom here) {
    // The hooks call this every frame, so started_ keeps later calls from starting the routine
    // again. With from set to OnUpdate, the call from OnStart returns, the first OnUpdate starts
    // Waits and later ones do nothing.
    if (here != from || started_) return;
    started_ = true;
    StartRoutine(Waits());
  }
  engine::Routine Outer() {
    co_await engine::NextFrame();
    started_ = true;
    StartRoutine(Waits());
  }
  engine::Routine Waits() {
    frames.push_back(engine::Time::FrameCount());
    co_await engine::NextFrame();
    frames.push_back(engine::Time::FrameCount());
    // A wait of zero seconds and the condition below, true from the outset, could both end at
    // once. Each must still give up the rest of the frame, so every stamp is one higher than the
    // last.
    co_await engine::Seconds(0.0f);
    frames.push_back(engine::Time::FrameCount());
    co_await engine::Until([] { return true; });
    frames.push_back(engine::Time::FrameCount());
  }

  bool started_ = false;
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    GEMP::ResetForTests();
  }
  void TearDown() override { GEMP::ResetForTests(); }
  Engine engine;
  engine::Scene& scene = engine.GetScene();
};

TEST_F(RoutineTest, RunsToFirstAwaitAtOnceThenResumesPerFrame) {
  auto& stepper = scene.CreateObject("o").AddComponent<Stepper>();
  stepper.StartRoutine(stepper.Script());
  EXPECT_EQ(steps, std::vector<std::string>{"begin"});
  engine.Frame(0.05f);
  EXPECT_EQ(steps.back(), "next frame");
  // The 0.1 s wait began during the previous frame, whose own 0.05 s does not count towards it.
  // This frame brings it to 0.05 s and the next to 0.1 s.
  engine.Frame(0.05f);
  EXPECT_EQ(steps.size(), 2u) << "0.05 s of the 0.1 s wait has passed";
  engine.Frame(0.05f);
  EXPECT_EQ(steps.back(), "after 0.1 s");
  // These frames test the condition while go is false, so the routine stays where it is.
  engine.RunFrames(3);
  EXPECT_EQ(steps.size(), 3u);
  stepper.go = true;
  engine.Frame(0.0f);
  EXPECT_EQ(steps.back(), "until");
}

// Each wait ends on the next frame at the earliest, however early in its frame it began.
TEST_F(RoutineTest, WaitsEndOnALaterFrameWhereverTheRoutineWasStarted) {
  const struct {
    StartedFrom from;
    const char* where;
  } cases[] = {{StartedFrom::OnStart, "OnStart"},
               {StartedFrom::OnUpdate, "OnUpdate"},
               {StartedFrom::BusHandler, "a handler of the bus's Update"},
               {StartedFrom::AnotherRoutine, "another routine"},
               {StartedFrom::OnLateUpdate, "OnLateUpdate"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    engine::SceneObject& object = scene.CreateObject(c.where);
    object.AddComponent<CustomUpdate>();
    auto& stamper = object.AddComponent<FrameStamper>();
    stamper.from = c.from;
    // Six frames cover the slowest case: with another routine, Waits begins in the second frame
    // and its last stamp falls in the fifth.
    engine.RunFrames(6);
    ASSERT_EQ(stamper.frames.size(), 4u);
    const int64_t begun = stamper.frames.front();
    EXPECT_EQ(stamper.frames, (std::vector<int64_t>{begun, begun + 1, begun + 2, begun + 3}));
    scene.Destroy(object);
  }
}

TEST_F(RoutineTest, SecondsCountGameTimeNotWallTime) {
  auto& stepper = scene.CreateObject("o").AddComponent<Stepper>();
  stepper.StartRoutine(stepper.Script());
  // Moves the routine past NextFrame, so that the 0.1 s wait is under way before time is stopped.
  engine.Frame(0.0f);
  engine::Time::SetTimeScale(0.0f);
  // Twenty frames of 0.1 s at scale zero add nothing to the wait. A single such frame at scale one
  // then completes it.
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
  // The routine ends with this call and not at the flush: it does not resume even in the coming
  // frame, at whose end the object goes.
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
  // Both routines had logged their beginning before the stop, so only the one left running adds a
  // line.
  engine.Frame(0.0f);
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "begin", "next frame"}));
}

}  // namespace
