// An animator posing a character's limbs from clip curves, with clip events every few frames.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/core/Engine.h"

namespace {

class EventSink : public engine::Component, public engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(int id) override { benchmark::DoNotOptimize(id); }
};

// `limbs` children, each turned on two axes and moved on one by a looping clip of 0.4 s (a
// walk) that fires two step events per turn.
std::string WalkController(int limbs) {
  std::string curves;
  for (int i = 0; i < limbs; ++i) {
    const std::string path = "\"Limb" + std::to_string(i) + "\"";
    curves += std::string(curves.empty() ? "" : ",") + "{ \"path\": " + path +
              R"(, "property": "rotation.x", "keys": [[0, -30], [0.2, 30], [0.4, -30]] },)" +
              "{ \"path\": " + path +
              R"(, "property": "rotation.z", "keys": [[0, 5], [0.4, -5]] },)" +
              "{ \"path\": " + path +
              R"(, "property": "position.y", "keys": [[0, 1], [0.1, 1.05], [0.4, 1]] })";
  }
  return R"({ "parameters": [ { "name": "Speed", "type": "Float", "default": 1 } ],
    "states": [ { "name": "Walk", "clip": { "length": 0.4, "loop": true,
      "speedParameter": "Speed",
      "events": [ { "time": 0.1, "id": 400 }, { "time": 0.3, "id": 400 } ],
      "curves": [ )" +
         curves + R"( ] } } ], "defaultState": "Walk" })";
}

void BM_AnimatorPosesLimbs(benchmark::State& state) {
  const int limbs = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine::SceneObject& model = engine.GetScene().CreateObject("Model");
  for (int i = 0; i < limbs; ++i)
    engine.GetScene().CreateObject("Limb" + std::to_string(i), &model);
  std::string error;
  auto& animator = model.AddComponent<engine::Animator>();
  animator.SetController(engine::AnimatorControllerParser::Parse(WalkController(limbs), error));
  model.AddComponent<EventSink>();
  engine.RunFrames(60);
  bench::AllocationProbe allocations(state);
  for (auto _ : state) engine.RunFrames(1);
  allocations.Report();
}
BENCHMARK(BM_AnimatorPosesLimbs)->Arg(12);

}  // namespace
