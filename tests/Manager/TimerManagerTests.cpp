#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/Messages/TimerMessages.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/TimerManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Events;

// A completion or tick message; each instance is told apart by its address.
struct Mark : GEMPBaseMessage {
  Mark() : GEMPBaseMessage(Events::RestartGame) {}
};

std::shared_ptr<Mark> NewMark() {
  return std::make_shared<Mark>();
}

// Records which marks arrive on which frame, and lets a test act inside the delivery.
struct MarkLog : IRestartGame {
  struct Arrival {
    int frame;
    const Payload* mark;
    bool operator==(const Arrival&) const = default;
  };

  MarkLog() { GEMP::AddAllInterfaceListeners(this); }
  ~MarkLog() override { GEMP::RemoveAllInterfaceListeners(this); }

  void I_RestartGame(Payload* data) override {
    arrivals.push_back({frame, data});
    if (onMark) onMark(data);
  }

  int frame = 0;
  std::vector<Arrival> arrivals;
  std::function<void(const Payload*)> onMark;
};

class TimerManagerTest : public GameFixture {
 protected:
  // Exact in binary, so gathered times compare exactly.
  static constexpr float kStep = 0.25f;

  TimerManagerTest() { manager_ = Templates().Instantiate("TimerManager"); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++log.frame;
      Step(1, kStep);
    }
  }

  engine::SceneObject* manager_ = nullptr;
  MarkLog log;
};

TEST_F(TimerManagerTest, IdsCountFromOneAndTimersDueTogetherCompleteOnSuccessiveFrames) {
  ASSERT_NE(manager_, nullptr);
  auto first = NewMark(), second = NewMark(), later = NewMark();
  EXPECT_EQ(GempWrapper::SetTimer(0.5f, first), 1);
  EXPECT_EQ(GempWrapper::SetTimer(0.5f, second), 2);
  EXPECT_EQ(GempWrapper::SetTimer(1.0f, later), 3);

  Frames(5);
  // Both fall due on frame 2; the one behind waits a frame, and so does nothing behind it.
  EXPECT_EQ(log.arrivals,
            (std::vector<MarkLog::Arrival>{{2, first.get()}, {3, second.get()}, {4, later.get()}}));
}

TEST_F(TimerManagerTest, PauseHoldsBackTheFirstWaitingTimerAndEveryTimerBehindIt) {
  auto runsInPause = NewMark(), waits = NewMark(), ignoresButBehind = NewMark();
  GempWrapper::SetTimer(0.25f, runsInPause, true);
  GempWrapper::SetTimer(0.5f, waits);
  GempWrapper::SetTimer(0.25f, ignoresButBehind, true);
  GameManager::GamePause = true;

  Frames(4);
  EXPECT_EQ(log.arrivals, (std::vector<MarkLog::Arrival>{{1, runsInPause.get()}}));

  // The clock kept running, so the held-back timers are overdue and complete one per frame.
  GameManager::GamePause = false;
  Frames(2);
  EXPECT_EQ(log.arrivals,
            (std::vector<MarkLog::Arrival>{
                {1, runsInPause.get()}, {5, waits.get()}, {6, ignoresButBehind.get()}}));
}

TEST_F(TimerManagerTest, TicksAtOnceThenWhenTheGatheredTimeIsDueAndOnceMoreAtCompletion) {
  auto done = NewMark(), tick = NewMark();
  GempWrapper::SetTimer(2.0f, done, tick, 0.5f);
  ASSERT_EQ(log.arrivals, (std::vector<MarkLog::Arrival>{{0, tick.get()}}));

  // Gathered 0.25, 0.5, then due at the start of frame 3 (reset, the step not added), and so on.
  Frames(9);
  EXPECT_EQ(
      log.arrivals,
      (std::vector<MarkLog::Arrival>{
          {0, tick.get()}, {3, tick.get()}, {6, tick.get()}, {8, tick.get()}, {8, done.get()}}));
}

TEST_F(TimerManagerTest, ATickTimeOfZeroOrATimerWithoutTickMessageNeverTicks) {
  auto tick = NewMark(), done = NewMark();
  GempWrapper::SetTimer(0.5f, done, tick, 0.0f);
  GempWrapper::SetTimer(0.5f, done, nullptr, 0.25f);
  Frames(3);
  EXPECT_EQ(log.arrivals, (std::vector<MarkLog::Arrival>{{2, done.get()}, {3, done.get()}}));
}

TEST_F(TimerManagerTest, ProgressOfPendingRemovedAndUnknownTimers) {
  const int32_t half = GempWrapper::SetTimer(1.0f, NewMark());
  const int32_t removed = GempWrapper::SetTimer(1.0f, NewMark());
  const int32_t instant = GempWrapper::SetTimer(0.0f, NewMark(), true);
  GameManager::GamePause = true;  // keeps the zero-length timer pending behind the first
  EXPECT_FLOAT_EQ(GempWrapper::GetTimerProgress(half), 0.0f);
  // Due from the start rather than 0/0.
  EXPECT_FLOAT_EQ(GempWrapper::GetTimerProgress(instant), 1.0f);
  Frames(2);
  GempWrapper::RemoveTimer(removed);

  EXPECT_FLOAT_EQ(GempWrapper::GetTimerProgress(half), 0.5f);
  EXPECT_FLOAT_EQ(GempWrapper::GetTimerProgress(removed), 0.0f);
  EXPECT_FLOAT_EQ(GempWrapper::GetTimerProgress(99), 0.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(GempWrapper::GetTimerProgress(half), 1.0f);
}

TEST_F(TimerManagerTest, RemovedTimerNeverFiresAndRemovingAnUnknownIdDoesNothing) {
  auto kept = NewMark(), dropped = NewMark();
  const int32_t id = GempWrapper::SetTimer(0.25f, dropped, NewMark(), 0.25f);
  GempWrapper::SetTimer(0.25f, kept);
  log.arrivals.clear();  // the tick at once
  GempWrapper::RemoveTimer(id);
  GempWrapper::RemoveTimer(id);
  GempWrapper::RemoveTimer(42);
  Frames(2);
  EXPECT_EQ(log.arrivals, (std::vector<MarkLog::Arrival>{{1, kept.get()}}));
}

TEST_F(TimerManagerTest, HandlersMayRequestAndRemoveTimersDuringTheWalk) {
  auto tick = NewMark(), ticking = NewMark();
  auto behindTick = NewMark(), behind = NewMark(), chained = NewMark();
  int32_t tickingId = 0;
  int32_t chainedId = 0;
  log.onMark = [&](const Payload* mark) {
    if (mark == tick.get() && log.frame == 3) GempWrapper::RemoveTimer(tickingId);
    if (mark == behind.get()) chainedId = GempWrapper::SetTimer(0.25f, chained);
  };
  tickingId = GempWrapper::SetTimer(5.0f, ticking, tick, 0.5f);
  GempWrapper::SetTimer(1.0f, behind, behindTick, 0.5f);
  log.arrivals.clear();  // the ticks at once

  // Frame 3: both ticks are due, but the first removes its own timer, which ends the walk.
  // Frame 4: the second completes and its handler requests a timer, which joins the end of
  // the list with the next id and completes on a later frame.
  Frames(6);
  EXPECT_EQ(log.arrivals,
            (std::vector<MarkLog::Arrival>{
                {3, tick.get()}, {4, behindTick.get()}, {4, behind.get()}, {5, chained.get()}}));
  EXPECT_EQ(chainedId, 3);
}

TEST_F(TimerManagerTest, MalformedRequestsAreIgnoredAndATimerWithoutMessageCompletesSilently) {
  Mark wrongRecord;
  for (Events event : {Events::SetTimer, Events::RemoveTimer, Events::GetTimerProgress}) {
    GEMP::Emit(event);
    GEMP::Emit(event, &wrongRecord);
  }

  auto next = NewMark();
  EXPECT_EQ(GempWrapper::SetTimer(0.25f, nullptr), 1);
  GempWrapper::SetTimer(0.25f, next);
  Frames(2);
  EXPECT_EQ(log.arrivals, (std::vector<MarkLog::Arrival>{{2, next.get()}}));
}

TEST_F(TimerManagerTest, ADestroyedManagerNoLongerAnswers) {
  Scene().Destroy(*manager_);
  Frames(1);
  EXPECT_EQ(GempWrapper::SetTimer(1.0f, NewMark()), 0);
}

}  // namespace
