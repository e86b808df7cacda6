#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Frame and clock values of the running engine. The engine's frame loop is the only writer;
// the wall clock can be replaced so tests can move it.
class Time {
 public:
  using WallClock = std::function<double()>;

  // Scaled step of the current frame (the fixed step while inside a fixed update).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  // Scaled seconds since the engine started.
  static double GameTime();
  static double UnscaledGameTime();
  static int64_t FrameCount();
  static double TimeSinceLevelLoad();
  static void MarkLevelLoaded();
  static float TimeScale();
  static void SetTimeScale(float scale);

  // Seconds since the Unix epoch from the wall clock (the system clock unless replaced).
  static double WallClockSeconds();
  static void SetWallClock(WallClock clock);

 private:
  friend class Engine;
  static void Reset(float fixedStep);
  static void BeginFrame(float unscaledStep);
  static void EnterFixedStep();
  static void LeaveFixedStep();
};

}  // namespace engine
