/*
 * Steps a scene in quarter-second frames and checks when countdown timers tick, complete, stand
 * still or get cancelled. Two of the timer classes count frame time and differ in whether a game
 * pause holds them; the third follows the wall clock. A timer has to be subscribed to advance, and
 * set before it is started. Handlers and emitted messages can write into one shared list of lines,
 * so their relative order can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/System/CustomUpdate.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/TimerSkipAppPause.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "Scripts/System/TimerUnSkipGamePause.h"
#include "engine/core/Time.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Events;

// Carries RestartGame because that is the event MarkLog listens for; with another event no "mark"
// line would appear.
struct Mark : GEMPBaseMessage {
  Mark() : GEMPBaseMessage(Events::RestartGame) {}
};

// Hears the marks a timer emits and writes them into the same line as the timer's handlers.
struct MarkLog : IRestartGame {
  explicit MarkLog(std::vector<std::string>& lines) : lines_(lines) {
    GEMP::AddAllInterfaceListeners(this);
  }
  ~MarkLog() override { GEMP::RemoveAllInterfaceListeners(this); }
  void I_RestartGame(Payload*) override { lines_.push_back("mark"); }

 private:
  // Refers to the caller's vector, which has to outlive this listener.
  std::vector<std::string>& lines_;
};

class CountdownTimerTest : public GameFixture {
 protected:
  // Exact in binary, so sums of steps carry no rounding error and tests can land precisely on an
  // interval's boundary.
  static constexpr float kStep = 0.25f;
  // 2020-01-01T00:00:00Z in Unix seconds, the origin of the wall-clock timer.
  static constexpr double kClockOrigin = 1577836800.0;

  CountdownTimerTest() { Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})"); }
  // The wall clock is shared by the whole process, and one test installs a lambda that refers to
  // its own local variable. Clearing it here keeps later tests from calling that lambda.
  ~CountdownTimerTest() override { engine::Time::SetWallClock(nullptr); }

  // Steps frames until the timer completes; the frame it completed on, or 0.
  int FramesToComplete(TimerBase& timer, int limit, const std::function<void(int)>& beforeFrame) {
    bool completed = false;
    // The handler refers to a local and stays on the timer after the return, so the caller must
    // not let the same timer complete again afterwards. The test below drops each timer at the end
    // of its case.
    timer.OnTimerComplete.push_back([&] { completed = true; });
    for (int frame = 1; frame <= limit; ++frame) {
      // Runs ahead of the step, so a pause set for a frame already holds during that frame.
      beforeFrame(frame);
      Step(1, kStep);
      if (completed) return frame;
    }
    // Frames count from 1, so 0 cannot be mistaken for a completion.
    return 0;
  }

  // Declared before marks, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  std::vector<std::string> lines;
  MarkLog marks{lines};
};

TEST_F(CountdownTimerTest, GameTimeVariantsCompleteOnlyAfterTheIntervalIsExceeded) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TimerBase>()> make;
    // Both ends are inclusive, and 0, 0 means never paused because frames start at 1.
    int pausedFrom, pausedTo;
    int completesOn;
  };
  // In the last case frame 1 gives 0.25, frames 2 to 4 add nothing, frames 5 to 7 reach exactly
  // 1.0, and frame 8 passes it at 1.25.
  const std::vector<Case> cases = {
      // Four steps of 0.25 sum to exactly 1 s, which is not yet past the interval.
      {"skip, running", [] { return std::make_unique<TimerSkipGamePause>(); }, 0, 0, 5},
      {"skip, paused throughout", [] { return std::make_unique<TimerSkipGamePause>(); }, 1, 9, 5},
      {"unskip, running", [] { return std::make_unique<TimerUnSkipGamePause>(); }, 0, 0, 5},
      {"unskip, paused on frames 2-4", [] { return std::make_unique<TimerUnSkipGamePause>(); }, 2,
       4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TimerBase> timer = c.make();
    timer->Subscribe();
    timer->SetTimer(1.0f);
    timer->StartTimer();
    EXPECT_EQ(FramesToComplete(*timer, 10,
                               [&](int frame) {
                                 GameManager::GamePause =
                                     frame >= c.pausedFrom && frame <= c.pausedTo;
                               }),
              c.completesOn);
    EXPECT_FALSE(timer->IsActive());
    // The flag is static, so the case paused throughout would otherwise leave it set for the next
    // timer's setup.
    GameManager::GamePause = false;
  }
}

TEST_F(CountdownTimerTest, UnskipStandsStillWhilePaused) {
  TimerUnSkipGamePause timer;
  timer.Subscribe();
  timer.SetTimer(1.0f);
  timer.StartTimer();
  Step(1, kStep);
  GameManager::GamePause = true;
  Step(3, kStep);
  // Had the three paused steps counted, this would read 1.0.
  EXPECT_DOUBLE_EQ(timer.ElapsedTime(), 0.25);
  EXPECT_DOUBLE_EQ(timer.TimeLeft(), 0.75);
  EXPECT_FLOAT_EQ(timer.NormalizeProgress(), 0.25f);
}

TEST_F(CountdownTimerTest, TicksCallHandlersThenEmitAndCompletionFollowsTheSameOrder) {
  TimerSkipGamePause timer;
  timer.Subscribe();
  timer.OnTimerTick.push_back([&](float p) { lines.push_back("tick " + std::to_string(p)); });
  timer.OnTimerComplete.push_back([&] { lines.push_back("complete"); });
  timer.TickGEMPEvents.push_back(std::make_shared<Mark>());
  timer.CompleteGEMPEvents.push_back(std::make_shared<Mark>());
  timer.SetTimerWithTick(1.0f, 0.5f);
  timer.StartTimer();

  // Ticks fall on frames 2 and 4, when the gathered time just reaches 0.5, whereas completion
  // needs more than the full second and so waits for frame 5. Frame 6 shows that nothing follows
  // completion.
  for (int frame = 1; frame <= 6; ++frame) {
    lines.push_back("frame " + std::to_string(frame));
    Step(1, kStep);
  }
  // The first tick comes after one tick interval, not at once.
  EXPECT_EQ(lines, (std::vector<std::string>{"frame 1", "frame 2", "tick 0.500000", "mark",
                                             "frame 3", "frame 4", "tick 1.000000", "mark",
                                             "frame 5", "complete", "mark", "frame 6"}));
}

TEST_F(CountdownTimerTest, StartingNeedsASetTimerAndStoppingCancels) {
  TimerSkipGamePause timer;
  timer.Subscribe();
  int completions = 0;
  timer.OnTimerComplete.push_back([&] { ++completions; });

  timer.StartTimer();
  EXPECT_FALSE(timer.IsActive());

  timer.SetTimer(0.5f);
  timer.StartTimer();
  Step(1, kStep);
  timer.StopTimer();
  timer.StartTimer();  // a stopped timer is unset again
  // Four steps make a full second, well past the 0.5 interval, so a timer that had restarted would
  // have completed by now.
  Step(4, kStep);
  EXPECT_FALSE(timer.IsActive());
  EXPECT_EQ(completions, 0);

  timer.SetTimer(0.5f);
  timer.StartTimer();
  Step(3, kStep);
  EXPECT_EQ(completions, 1);
  timer.StartTimer();  // nor does a completed one start again without SetTimer
  Step(4, kStep);
  EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTimerTest, ACompletionHandlerMayRepeatTheDelay) {
  TimerSkipGamePause timer;
  timer.Subscribe();
  std::vector<int64_t> completedOnFrame;
  timer.OnTimerComplete.push_back([&] {
    completedOnFrame.push_back(engine::Time::FrameCount());
    timer.SetTimer(0.5f);
    timer.StartTimer();
  });
  timer.SetTimer(0.5f);
  timer.StartTimer();
  const int64_t start = engine::Time::FrameCount();
  Step(9, kStep);
  // Each round takes three steps, as 0.75 is the first sum past 0.5. The excess 0.25 is not
  // carried over; if it were, the second completion would come on start + 5.
  EXPECT_EQ(completedOnFrame, (std::vector<int64_t>{start + 3, start + 6, start + 9}));
}

TEST_F(CountdownTimerTest, ATickHandlerThatStopsTheTimerCancelsItsCompletion) {
  TimerSkipGamePause timer;
  timer.Subscribe();
  bool completed = false;
  timer.OnTimerTick.push_back([&](float) { timer.StopTimer(); });
  timer.OnTimerComplete.push_back([&] { completed = true; });
  // The tick interval is longer than the timer, so on frame 2, at 0.5, the tick and the completion
  // are both due. The tick goes first, and stopping there must suppress the completion of that
  // same update.
  timer.SetTimerWithTick(0.25f, 0.5f);
  timer.StartTimer();
  Step(4, kStep);
  EXPECT_FALSE(completed);
}

TEST_F(CountdownTimerTest, OnlyASubscribedTimerAdvancesAndUnsubscribingDropsItsHandlers) {
  TimerSkipGamePause timer;
  int calls = 0;
  timer.OnTimerTick.push_back([&](float) { ++calls; });
  timer.OnTimerComplete.push_back([&] { ++calls; });
  timer.SetTimerWithTick(0.25f, 0.25f);
  timer.StartTimer();
  Step(4, kStep);
  // Starting marks the timer active even without a subscription, but no time reaches it.
  EXPECT_TRUE(timer.IsActive());
  EXPECT_DOUBLE_EQ(timer.ElapsedTime(), 0.0);

  timer.Subscribe();
  timer.Unsubscribe();
  EXPECT_TRUE(timer.OnTimerTick.empty());
  EXPECT_TRUE(timer.OnTimerComplete.empty());
  Step(4, kStep);
  EXPECT_EQ(calls, 0);
  EXPECT_DOUBLE_EQ(timer.ElapsedTime(), 0.0);
}

TEST_F(CountdownTimerTest, ATimerDestroyedByItsOwnHandlerStopsThere) {
  for (const bool inTick : {true, false}) {
    SCOPED_TRACE(inTick ? "tick handler" : "completion handler");
    lines.clear();
    auto timer = std::make_unique<TimerSkipGamePause>();
    timer->Subscribe();
    // The line is written before the reset because the reset destroys the timer whose handler is
    // still running; nothing is touched after it.
    auto destroy = [&] {
      lines.push_back("destroyed");
      timer.reset();
    };
    if (inTick)
      timer->OnTimerTick.push_back([&](float) { destroy(); });
    else
      timer->OnTimerComplete.push_back(destroy);
    timer->TickGEMPEvents.push_back(std::make_shared<Mark>());
    timer->CompleteGEMPEvents.push_back(std::make_shared<Mark>());
    // Again both are due on frame 2. Destroyed in the tick handler, the timer emits nothing;
    // destroyed in the completion handler, it has already emitted its tick mark but not its
    // completion mark. The third step runs with the timer gone.
    timer->SetTimerWithTick(0.25f, 0.5f);
    timer->StartTimer();
    Step(3, kStep);
    // Its pending messages went with it; the tick that came before the completion stays.
    EXPECT_EQ(timer, nullptr);
    const std::vector<std::string> expected = inTick
                                                  ? std::vector<std::string>{"destroyed"}
                                                  : std::vector<std::string>{"mark", "destroyed"};
    EXPECT_EQ(lines, expected);
  }
}

// Two timers of one owner, both due in the same frame: the first one's completion frees the
// second, which that frame's Update still lists.
TEST_F(CountdownTimerTest, ATimerFreedByAnotherTimersHandlerInTheSameFrameIsNotStepped) {
  auto first = std::make_unique<TimerSkipGamePause>();
  auto second = std::make_unique<TimerSkipGamePause>();
  // The order matters: first is subscribed ahead of second, so its handler runs while second is
  // still waiting its turn on frame 3.
  for (TimerBase* timer : {first.get(), second.get()}) {
    timer->Subscribe();
    timer->SetTimer(0.5f);
    timer->StartTimer();
  }
  first->OnTimerComplete.push_back([&] {
    lines.push_back("first");
    second.reset();
  });
  second->OnTimerComplete.push_back([&] { lines.push_back("second"); });
  Step(3, kStep);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"first"}));
}

TEST_F(CountdownTimerTest, WallClockTimerFollowsTheClockWhateverTheFrames) {
  double now = kClockOrigin + 1000.0;
  // Captures now by reference, so changing the variable moves the clock without stepping a frame.
  engine::Time::SetWallClock([&] { return now; });
  EXPECT_DOUBLE_EQ(TimerSkipAppPause::Now(), 1000.0);

  TimerSkipAppPause timer;
  timer.Subscribe();
  std::vector<float> ticks;
  bool completed = false;
  timer.OnTimerTick.push_back([&](float p) { ticks.push_back(p); });
  timer.OnTimerComplete.push_back([&] { completed = true; });
  timer.SetTimerWithTick(60.0f, 30.0f);
  timer.StartTimer();

  // The clock reads far more than the first tick interval, so the first update ticks.
  Step(1, kStep);
  EXPECT_EQ(ticks, (std::vector<float>{0.0f}));
  // The application spent a minute in the background: exactly 60 s is not yet past.
  now += 60.0;
  Step(1, kStep);
  EXPECT_FALSE(completed);
  // The minute spans two tick intervals but yields a single tick, with progress 60 / 60; missed
  // ticks are not made up.
  EXPECT_EQ(ticks, (std::vector<float>{0.0f, 1.0f}));
  now += 0.5;
  Step(1, kStep);
  EXPECT_TRUE(completed);
}

}  // namespace
