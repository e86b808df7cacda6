/*
 * Turns frame start times into game steps and sleep lengths. BeginFrame must run before
 * WaitBeforeNextFrame, which measures from the start it stored; it also feeds the check that can
 * switch vsync pacing off.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

float FramePacer::BeginFrame(Clock::time_point now) {
  const std::optional<Clock::time_point> previous = frameStart_;
  frameStart_ = now;
  if (!previous) return kFirstStep;
  WatchVsync(now - *previous);
  const float step = std::chrono::duration<float>(now - *previous).count();
  return std::clamp(step, 0.0f, kMaxStep);
}

FramePacer::Clock::duration FramePacer::WaitBeforeNextFrame(Clock::time_point now,
                                                            int targetFrameRate) const {
  if (vsync_ || targetFrameRate <= 0 || !frameStart_) return Clock::duration::zero();
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / targetFrameRate));
  return std::max(*frameStart_ + period - now, Clock::duration::zero());
}

void FramePacer::WatchVsync(Clock::duration interval) {
  if (!vsync_) return;
  // One interval of 4166 microseconds or more resets the count, so only 30 shorter ones in a row
  // end vsync pacing.
  fastFrames_ = interval < kFastestRefresh ? fastFrames_ + 1 : 0;
  if (fastFrames_ >= kFastFramesBeforeFallback) vsync_ = false;
}

}  // namespace engine
