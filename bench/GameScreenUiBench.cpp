// Building the interface of one frame on the first island: the whole game screen with a count in
// every resource counter, and 20 world-space bubbles over the ground around the character, each
// an icon and a text on its own canvas turned to the camera. The bubbles are stand-ins of the
// MaxSign canvas's make (Player.json), not the game's bubble widgets.
//
// Steady: nothing changes between frames. Counting: every frame one counter shows a new count
// (its text lays out again and its pulse restarts) and a slider's fill glides, as a busy frame
// of play has them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "bench/AllocationCounter.h"
#include "bench/IslandGame.h"
#include "engine/assets/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDrawBuilder.h"

namespace {

constexpr int kResourceKinds = 13;

// What a bubble over a plot shows: what is still owed of one kind.
std::string Bubble(int index) {
  const std::string kind = std::string(EnumEntries(ResourceType{})[1 + index % 12].name);
  return R"({"name": "Bubble", "transform": {"scale": [0.01, 0.01, 0.01]}, "components": [
      {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "size": [200, 90]}},
      {"type": "RectTransform"}, {"type": "LookOnCamera", "fields": {"Invert": -1}}],
    "children": [
      {"name": "Back", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"sprite": "WhiteSquare", "color": [0, 0, 0, 0.5]}}]},
      {"name": "Icon", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [64, 64],
        "anchoredPosition": [-55, 0]}},
        {"type": "Image", "fields": {"sprite": "Resource)" +
         kind + R"(", "preserveAspect": true}}]},
      {"name": "Owed", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [110, 60],
        "anchoredPosition": [35, 0]}},
        {"type": "Text", "fields": {"text": ")" +
         std::to_string(5 * (index + 1)) + "/" + std::to_string(10 * (index + 2)) +
         R"(", "fontSize": 36, "alignment": "MiddleLeft"}}]}]})";
}

// The first island's screen with every kind held, `bubbles` bubbles around the character, and a
// slider on the screen to animate. False when the game does not load.
bool PrepareScreen(bench::IslandGame& game, int bubbles) {
  if (!game.Load()) return false;
  for (int kind = 1; kind < kResourceKinds; ++kind)
    ResourceManager::AddResourceByType(static_cast<ResourceType>(kind), 1000 * kind + 37, false);
  auto& templates = game.Engine().Service<engine::Templates>();
  const glm::vec3 centre = game.Player().GetTransform().Position();
  for (int i = 0; i < bubbles; ++i) {
    engine::SceneObject* bubble = templates.InstantiateFromText(Bubble(i), "bubble");
    if (!bubble) return false;
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(bubbles);
    const float radius = 2.0f + static_cast<float>(i % 3);
    bubble->GetTransform().SetPosition(
        centre + glm::vec3(std::cos(angle) * radius, 2.5f, std::sin(angle) * radius));
  }
  game.Settle();
  return true;
}

int CountCanvases() {
  return static_cast<int>(engine::Canvas::EnabledCanvases().size());
}

void RunUiBuild(benchmark::State& state, bool counting) {
  bench::IslandGame game;
  if (!PrepareScreen(game, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  engine::Slider* slider = nullptr;
  if (counting) {
    engine::SceneObject* gauge = game.Engine().Service<engine::Templates>().InstantiateFromText(
        R"({"name": "Gauge", "components": [{"type": "Canvas"}], "children": [{"name": "Slider",
          "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 24]}},
            {"type": "Image", "fields": {"sprite": "WhiteSquare"}},
            {"type": "Slider", "fields": {"fillRect": {"ref": "fill"}}}],
          "children": [{"id": "fill", "name": "Fill", "components": [{"type": "RectTransform",
            "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"sprite": "WhiteSquare"}}]}]}]})",
        "gauge");
    slider = gauge ? gauge->GetComponentInChildren<engine::Slider>() : nullptr;
  }
  engine::RenderFrame frame;
  engine::UiDrawBuilder::Append(frame);  // bakes the glyphs of the counts shown
  int32_t count = 0;
  bench::AllocationProbe allocations(state);
  for (auto _ : state) {
    if (counting) {
      // Counts stay within a few digits of glyphs already baked, as a session's counts do.
      UpdateResource_Message update(ResourceType::CURRENCY, 100 + count % 800, false, true);
      GEMP::Emit(GEMP::Events::UpdateResource, &update);
      slider->SetValue(static_cast<float>(count % 100) / 100.0f);
      ++count;
    }
    frame.Clear();  // as the render system starts each frame: the batches' storage stays
    engine::UiDrawBuilder::Append(frame);
    benchmark::DoNotOptimize(frame.ui.data());
  }
  allocations.Report();
  state.counters["batches"] = static_cast<double>(frame.ui.size());
  state.counters["canvases"] = CountCanvases();
}

void BM_GameScreenUiSteady(benchmark::State& state) {
  RunUiBuild(state, false);
}
void BM_GameScreenUiCounting(benchmark::State& state) {
  RunUiBuild(state, true);
}
BENCHMARK(BM_GameScreenUiSteady)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameScreenUiCounting)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
