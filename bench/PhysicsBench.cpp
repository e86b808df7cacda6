// The physics step and ray casts over a level-sized scatter of colliders.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// A grid of boxes with a trigger sphere over every fourth one, so a quarter of them overlap.
// The boxes with a sphere are bodies that move, as crates carried about would be: standing
// triggers meet only what moves, and the step is measured with pairs to report.
void Scatter(engine::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& box = engine.GetScene().CreateObject("Box");
    box.GetTransform().SetPosition(
        {static_cast<float>(i % 32) * 2.0f, 0.0f, static_cast<float>(i / 32) * 2.0f});
    box.AddComponent<engine::BoxCollider>();
    if (i % 4 != 0) continue;
    box.AddComponent<engine::Rigidbody>();
    engine::SceneObject& area = engine.GetScene().CreateObject("Area", &box);
    area.AddComponent<engine::SphereCollider>().SetTrigger(true);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  engine::Engine engine;
  Scatter(engine, static_cast<int>(state.range(0)));
  engine.RunFrames(1, 0.02f);
  for (auto _ : state) engine.RunFrames(1, 0.02f);
}
BENCHMARK(BM_PhysicsStep)->Arg(64)->Arg(512);

void BM_RaycastAll(benchmark::State& state) {
  engine::Engine engine;
  Scatter(engine, static_cast<int>(state.range(0)));
  engine::PhysicsWorld& world = engine.Service<engine::PhysicsWorld>();
  for (auto _ : state) benchmark::DoNotOptimize(world.RaycastAll({-1, 0, 0}, {1, 0, 0.05f}));
}
BENCHMARK(BM_RaycastAll)->Arg(64)->Arg(512);

}  // namespace
