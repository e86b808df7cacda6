/*
 * Checks the time step reported for each frame, the wait that fills up a target frame period, and
 * the switch from vsync to that wait when frames come too fast. Times are made up and passed in,
 * so nothing here sleeps or depends on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/FramePacer.h"

namespace {

using engine::FramePacer;
using std::chrono::milliseconds;

const FramePacer::Clock::time_point kStart{std::chrono::seconds(1000)};

TEST(FramePacerTest, StepsAreMeasuredAndAStallCountsAsAShortStepOnly) {
  FramePacer pacer;
  // There is no earlier frame to measure from, so a fixed first step is expected.
  EXPECT_FLOAT_EQ(pacer.BeginFrame(kStart), FramePacer::kFirstStep);
  EXPECT_NEAR(pacer.BeginFrame(kStart + milliseconds(20)), 0.020f, 1e-6f);
  EXPECT_NEAR(pacer.BeginFrame(kStart + milliseconds(27)), 0.007f, 1e-6f);
  // The gap is 5027 - 27 = 5000 ms, but the step is held at kMaxStep.
  EXPECT_FLOAT_EQ(pacer.BeginFrame(kStart + milliseconds(5027)), FramePacer::kMaxStep);
  pacer.Restart();
  EXPECT_FLOAT_EQ(pacer.BeginFrame(kStart + milliseconds(90000)), FramePacer::kFirstStep)
      << "the time away while paused is no step";
}

TEST(FramePacerTest, WaitsOutTheRestOfTheTargetFramePeriod) {
  const struct {
    const char* name;
    int targetFrameRate;
    milliseconds frameTook;
    // At 60 fps a period is about 16.67 ms, so 5 ms of work leaves 11.67 ms. Work longer than the
    // period gives 0, never a negative wait.
    double expectedWaitMs;
  } cases[] = {
      {"60 fps, 5 ms of work", 60, milliseconds(5), 1000.0 / 60 - 5},
      {"30 fps, 5 ms of work", 30, milliseconds(5), 1000.0 / 30 - 5},
      {"a frame longer than the period", 60, milliseconds(40), 0},
      {"the platform's own pacing", -1, milliseconds(1), 0},
      {"zero means the same", 0, milliseconds(1), 0},
  };
  for (const auto& c : cases) {
    FramePacer pacer;
    pacer.BeginFrame(kStart);
    const auto wait = pacer.WaitBeforeNextFrame(kStart + c.frameTook, c.targetFrameRate);
    const double waitMs = std::chrono::duration<double, std::milli>(wait).count();
    EXPECT_NEAR(waitMs, c.expectedWaitMs, 1e-3) << c.name;
  }
}

TEST(FramePacerTest, VsyncPacesUntilFramesComeFasterThanAnyDisplayRefreshes) {
  const struct {
    const char* name;
    milliseconds interval;
    int frames;
    bool stillVsync;
  } cases[] = {
      {"a 60 Hz display", milliseconds(16), 100, true},
      {"a 240 Hz display", milliseconds(5), 100, true},
      {"a driver that ignores vsync, briefly", milliseconds(1),
       FramePacer::kFastFramesBeforeFallback - 1, true},
      {"a driver that ignores vsync", milliseconds(1), FramePacer::kFastFramesBeforeFallback,
       false},
  };
  for (const auto& c : cases) {
    FramePacer pacer;
    pacer.SetVsync(true);
    FramePacer::Clock::time_point now = kStart;
    pacer.BeginFrame(now);
    // The call before the loop only sets the starting time, so this measures exactly c.frames
    // intervals and tests the fallback limit to the frame.
    for (int i = 0; i < c.frames; ++i) pacer.BeginFrame(now += c.interval);
    EXPECT_EQ(pacer.VsyncPaces(), c.stillVsync) << c.name;
    // No time has passed since the last BeginFrame, so a whole period is left. A wait of zero
    // therefore means that vsync is still trusted to do the pacing.
    const bool waits = pacer.WaitBeforeNextFrame(now, 60) > FramePacer::Clock::duration::zero();
    EXPECT_EQ(waits, !c.stillVsync) << c.name;
  }
}

}  // namespace
