/*
 * Keeps the frame clock in one file-wide state, which BeginFrame advances and the getters read.
 * Between EnterFixedStep and LeaveFixedStep the delta getters report the fixed step instead of the
 * frame's. The wall clock is held apart from that state, so Reset leaves a replaced one in place.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace {

struct TimeState {
  float unscaledStep = 0.0f;
  float fixedStep = 0.02f;
  float timeScale = 1.0f;
  bool inFixedStep = false;
  double gameTime = 0.0;
  double unscaledGameTime = 0.0;
  double levelLoadedAt = 0.0;
  int64_t frameCount = 0;
};

TimeState state;

double SystemClock() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

Time::WallClock& Clock() {
  static Time::WallClock clock = SystemClock;
  return clock;
}

}  // namespace

float Time::DeltaTime() {
  // With a fixed step of 0.02 and a scale of 0.5, this gives 0.01 inside a fixed step.
  return state.inFixedStep ? state.fixedStep * state.timeScale
                           : state.unscaledStep * state.timeScale;
}
float Time::UnscaledDeltaTime() {
  return state.inFixedStep ? state.fixedStep : state.unscaledStep;
}
float Time::FixedDeltaTime() {
  return state.fixedStep;
}
double Time::GameTime() {
  return state.gameTime;
}
double Time::UnscaledGameTime() {
  return state.unscaledGameTime;
}
int64_t Time::FrameCount() {
  return state.frameCount;
}
double Time::TimeSinceLevelLoad() {
  return state.gameTime - state.levelLoadedAt;
}
void Time::MarkLevelLoaded() {
  state.levelLoadedAt = state.gameTime;
}
float Time::TimeScale() {
  return state.timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale becomes 0, which stops game time rather than running it backwards.
  state.timeScale = scale < 0.0f ? 0.0f : scale;
}

double Time::WallClockSeconds() {
  return Clock()();
}
void Time::SetWallClock(WallClock clock) {
  Clock() = clock ? std::move(clock) : WallClock(SystemClock);
}

void Time::Reset(float fixedStep) {
  state = TimeState{};
  state.fixedStep = fixedStep;
}

void Time::BeginFrame(float unscaledStep) {
  state.unscaledStep = unscaledStep;
  // Uses the scale in force when the frame begins: a later SetTimeScale changes DeltaTime at once,
  // but game time only from the next frame.
  state.gameTime += static_cast<double>(unscaledStep * state.timeScale);
  state.unscaledGameTime += static_cast<double>(unscaledStep);
  ++state.frameCount;
}

void Time::EnterFixedStep() {
  state.inFixedStep = true;
}
void Time::LeaveFixedStep() {
  state.inFixedStep = false;
}

}  // namespace engine
