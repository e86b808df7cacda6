#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Engine* current = nullptr;
// Absorbs rounding so that, say, six frames of 1/60 s make exactly five steps of 0.02 s.
constexpr double kStepTolerance = 1e-7;
}  // namespace

Engine::Engine(EngineOptions options) : options_(options), scene_(std::make_unique<Scene>()) {
  assert(!current && "only one engine at a time");
  current = this;
  Time::Reset(options_.fixedStep);
  Random::InitState(options_.randomSeed);
}

Engine::~Engine() {
  // Components may still use services while they are torn down.
  scene_.reset();
  services_.clear();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current && "no engine running");
  return *current;
}

bool Engine::Exists() {
  return current != nullptr;
}

void Engine::Frame(float dt) {
  Time::BeginFrame(dt);
  // Services created during a stage join from the next stage on; iterate by index.
  auto eachService = [this](auto&& hook) {
    for (size_t i = 0; i < services_.size(); ++i) hook(*services_[i].service);
  };
  eachService([](EngineService& s) { s.BeginFrame(); });
  scene_->RunStarts();

  fixedBacklog_ += static_cast<double>(dt * Time::TimeScale());
  const double step = options_.fixedStep;
  int steps = 0;
  while (fixedBacklog_ + kStepTolerance >= step && steps < options_.maxFixedStepsPerFrame) {
    Time::EnterFixedStep();
    scene_->RunFixedUpdates();
    eachService([&](EngineService& s) { s.FixedStep(options_.fixedStep); });
    Time::LeaveFixedStep();
    fixedBacklog_ -= step;
    ++steps;
  }
  if (steps == options_.maxFixedStepsPerFrame && fixedBacklog_ > step) fixedBacklog_ = 0.0;
  fixedBacklog_ = std::max(fixedBacklog_, 0.0);

  scene_->RunStarts();
  scene_->RunUpdates();
  scene_->RunRoutines();
  eachService([](EngineService& s) { s.Animate(Time::DeltaTime()); });
  scene_->RunLateUpdates();
  eachService([](EngineService& s) { s.Render(); });
  scene_->FlushDestroyed();
}

void Engine::RunFrames(int count, float dt) {
  for (int i = 0; i < count; ++i) Frame(dt);
}

void Engine::SetApplicationPaused(bool paused) {
  scene_->SendApplicationPause(paused);
}

}  // namespace engine
