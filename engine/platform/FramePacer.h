#pragma once

#include <chrono>
#include <optional>

namespace engine {

// The window loop's clock: measures each frame's step and says how long to wait so frames come
// no faster than the rate the game asked for. Times are passed in, so it is plain arithmetic.
//
// With vsync the display's refresh paces the frames and nothing is added. Some drivers accept
// vsync and then do not wait (offscreen, some hidden windows); frames coming faster than any
// display refreshes show that, and from then on the pacer sleeps to the target rate instead.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // A stall (a debugger, a dragged window) counts as this much game time at most.
  static constexpr float kMaxStep = 0.1f;
  // The step of a first frame, before there is anything to measure.
  static constexpr float kFirstStep = 1.0f / 60.0f;
  // Frames closer together than a 240 Hz refresh, this many in a row, mean vsync is not pacing.
  static constexpr std::chrono::microseconds kFastestRefresh{1'000'000 / 240};
  static constexpr int kFastFramesBeforeFallback = 30;

  void SetVsync(bool on) { vsync_ = on; }
  bool VsyncPaces() const { return vsync_; }

  // Starts a frame at `now`; its step is the time since the previous start, clamped.
  float BeginFrame(Clock::time_point now);
  // How long to sleep at `now`, after the frame begun last, for the target rate; zero while
  // vsync paces, when the rate is the platform's own (0 or less) or the frame took long enough.
  Clock::duration WaitBeforeNextFrame(Clock::time_point now, int targetFrameRate) const;
  // Forgets the previous frame, so the first frame after a pause is not a step over the time away.
  void Restart() { frameStart_.reset(); }

 private:
  void WatchVsync(Clock::duration interval);

  std::optional<Clock::time_point> frameStart_;
  bool vsync_ = false;
  int fastFrames_ = 0;
};

}  // namespace engine
