// Particle simulation and the world geometry particles and trails hand to the renderer.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

// A looping fountain that settles at about `live` particles (lifetime 2 s).
engine::ParticleSystem& Fountain(engine::Engine& engine, int live) {
  engine::SceneObject& object = engine.GetScene().CreateObject("Fountain");
  object.GetTransform().SetPosition({0, 0, 20});
  auto& system = object.AddComponent<engine::ParticleSystem>();
  // Twice the settled count, so that the cap stays clear of the steady state: for 100 live, the
  // cap is 200.
  system.SetMaxParticles(live * 2);
  system.SetStartLifetime(2.0f);
  // Births per second times lifetime gives the settled count: for 100 live, 50 a second over 2 s.
  system.SetRateOverTime(static_cast<float>(live) / 2.0f);
  system.SetShape(engine::ParticleShape::Sphere);
  system.SetGravity(0.3f);
  // Warms up before the caller measures, since the count still climbs until the first particles
  // reach the end of their lifetime.
  engine.RunFrames(150);
  return system;
}

void AddMainCamera(engine::Engine& engine) {
  engine.GetScene().CreateObject("Camera").AddComponent<engine::Camera>().SetMain(true);
}

void BM_ParticleSimulation(benchmark::State& state) {
  engine::Engine engine;
  engine::ParticleSystem& system = Fountain(engine, static_cast<int>(state.range(0)));
  // Created once the fountain has settled, so that the setup's allocations fall before the probe's
  // span.
  bench::AllocationProbe allocations(state);
  for (auto _ : state) engine.RunFrames(1);
  allocations.Report();
  state.counters["live"] = system.ParticleCount();
}
BENCHMARK(BM_ParticleSimulation)->Arg(100)->Arg(1000);

void BM_ParticleSubmit(benchmark::State& state) {
  engine::Engine engine;
  AddMainCamera(engine);
  engine::ParticleSystem& system = Fountain(engine, static_cast<int>(state.range(0)));
  engine::RenderSystem& render = engine.Service<engine::RenderSystem>();
  bench::AllocationProbe allocations(state);
  // No frame runs inside the loop, so the simulation stands still and each iteration gathers the
  // same particles.
  for (auto _ : state) benchmark::DoNotOptimize(render.BuildFrame().world.size());
  allocations.Report();
  state.counters["live"] = system.ParticleCount();
}
BENCHMARK(BM_ParticleSubmit)->Arg(100)->Arg(1000);

void BM_TrailSubmit(benchmark::State& state) {
  engine::Engine engine;
  AddMainCamera(engine);
  engine::SceneObject& object = engine.GetScene().CreateObject("Trail");
  auto& trail = object.AddComponent<engine::TrailRenderer>();
  // With no minimum distance, the 0.1 steps below are not held back by spacing.
  trail.SetMinVertexDistance(0.0f);
  // Long enough that early points do not expire while the trail is laid.
  trail.SetPointLifetime(100.0f);
  for (int i = 0; i < state.range(0); ++i) {
    object.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0, 20});
    // A frame after each move lets the trail see every position; moving 200 times before one frame
    // would show it only the last, x = 19.9.
    engine.RunFrames(1);
  }
  engine::RenderSystem& render = engine.Service<engine::RenderSystem>();
  bench::AllocationProbe allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(render.BuildFrame().world.size());
  allocations.Report();
}
BENCHMARK(BM_TrailSubmit)->Arg(200);

}  // namespace
