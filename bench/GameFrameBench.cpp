// One frame of the real game on the first island (the shore of the chain): the whole start scene,
// loaded as a player gets it, standing or walking a circle over open ground with the on-screen
// stick. Headless (logic,
// collision and the gathering of what would be drawn) with 0 to 1600 extra rocks and trees, and
// rendered on the offscreen window at the phone's portrait size and at 1280x720.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/GameComponents.h"
#include "bench/IslandGame.h"
#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/StaticServices.h"

namespace {

// The walk: a circle round the shore's hut plot, more than a metre clear of every pile, bin,
// tree and machine trigger (the shore has no wider open ground), so that the character walking
// it neither gathers nor delivers. Both benchmarks start the character on its west point.
const glm::vec2 kWalkCentre(6.0f, 7.5f);
constexpr float kWalkRadius = 3.0f;
// Extra props keep this far from the circle, so that the character never touches them.
constexpr float kPathClearance = 2.5f;
// The shore's walkable square is 24 m wide; props stand on a grid inside it, overlapping where
// it is dense: 1600 of them need most of its points.
constexpr int kGridSide = 48;
constexpr float kGridSpacing = 0.5f;

float PathDistance(glm::vec2 ground) {
  return std::abs(glm::length(ground - kWalkCentre) - kWalkRadius);
}

// Grid points over the island away from the walk, spread evenly over the grid's order.
std::vector<glm::vec2> PropPlaces(int count) {
  const float first = -0.5f * kGridSpacing * static_cast<float>(kGridSide - 1);
  std::vector<glm::vec2> open;
  for (int row = 0; row < kGridSide; ++row)
    for (int column = 0; column < kGridSide; ++column) {
      const glm::vec2 place = glm::vec2(first) + kGridSpacing * glm::vec2(column, row);
      if (PathDistance(place) > kPathClearance) open.push_back(place);
    }
  std::vector<glm::vec2> chosen;
  const size_t wanted = std::min(static_cast<size_t>(count), open.size());
  for (size_t i = 0; i < wanted; ++i) chosen.push_back(open[i * open.size() / wanted]);
  return chosen;
}

// The character on the walk's west point, and the camera settled behind it.
void StartOnWalk(bench::IslandGame& game) {
  game.Player().GetTransform().SetPosition({kWalkCentre.x - kWalkRadius, 0.0f, kWalkCentre.y});
  game.Settle();
}

long PeakRssKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Rocks and trees in turn, each under the level as the level's own are.
bool AddProps(bench::IslandGame& game, int count) {
  auto& templates = game.Engine().Service<engine::Templates>();
  int i = 0;
  for (const glm::vec2 place : PropPlaces(count)) {
    engine::SceneObject* prop =
        templates.Instantiate(i++ % 2 ? "Tree" : "Rock", game.Player().Parent());
    if (!prop) return false;
    prop->GetTransform().SetPosition({place.x, 0.0f, place.y});
  }
  game.Settle();
  return i == count;
}

// Holds the stick at full tilt toward the next point of the circle, turning as a player's thumb
// would; measures how far the character got and how far it strayed.
class CircleWalk {
 public:
  explicit CircleWalk(bench::IslandGame& game) : game_(game) {
    const engine::Rect base = game.Stick().GetComponent<engine::RectTransform>()->WorldRect();
    centre_ = base.Center();
    // Past the base's rim, which the stick clamps to full tilt.
    reach_ = base.size.x * 0.75f;
    const auto& move = *game.Player().GetComponent<JoystickMove>();
    const glm::vec3 right = move.ConvertJoystickInputToCameraDirection({1.0f, 0.0f});
    const glm::vec3 up = move.ConvertJoystickInputToCameraDirection({0.0f, 1.0f});
    worldToStick_ = glm::inverse(glm::mat2(right.x, right.z, up.x, up.z));
    game.Engine().Service<engine::Input>().PressPointer(centre_);
    last_ = Ground();
  }

  void Step() {
    const glm::vec2 here = Ground();
    walked_ += glm::length(here - last_);
    stray_ = std::max(stray_, PathDistance(here));
    last_ = here;
    ++frames_;
    const glm::vec2 out = glm::normalize(here - kWalkCentre);
    const glm::vec2 along(-out.y, out.x);
    // Back toward the circle in proportion to how far off it the character is.
    const glm::vec2 toward = along + out * (kWalkRadius - glm::length(here - kWalkCentre));
    const glm::vec2 tilt = glm::normalize(worldToStick_ * glm::normalize(toward));
    game_.Engine().Service<engine::Input>().MovePointer(centre_ + tilt * reach_);
  }

  void Report(benchmark::State& state, float frameSeconds) const {
    state.counters["speed_mps"] =
        frames_ ? walked_ / (frames_ * static_cast<double>(frameSeconds)) : 0.0;
    state.counters["off_path_m"] = stray_;
  }

 private:
  glm::vec2 Ground() const {
    const glm::vec3 p = game_.Player().GetTransform().Position();
    return {p.x, p.z};
  }

  bench::IslandGame& game_;
  glm::vec2 centre_{0.0f};
  float reach_ = 0.0f;
  glm::mat2 worldToStick_{1.0f};
  glm::vec2 last_{0.0f};
  double walked_ = 0.0;
  float stray_ = 0.0f;
  int frames_ = 0;
};

constexpr float kFrameSeconds = 1.0f / 60.0f;

void ReportScene(benchmark::State& state, bench::IslandGame& game) {
  engine::RenderSystem& render = game.Engine().Service<engine::RenderSystem>();
  state.counters["objects"] = static_cast<double>(game.Engine().GetScene().Objects().size());
  state.counters["meshes"] = static_cast<double>(render.LastFrame().meshes.size());
  state.counters["peak_rss_MB"] = static_cast<double>(PeakRssKilobytes()) / 1024.0;
}

// Out of line so that a profiler can single out the measured frames from the loading ones.
[[gnu::noinline]] void MeasuredFrame(engine::Engine& engine, CircleWalk* walk) {
  if (walk) walk->Step();
  engine.RunFrames(1, kFrameSeconds);
}

// Headless with `range(0)` extra props; walking or standing.
void RunHeadless(benchmark::State& state, bool walking) {
  bench::IslandGame game;
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  StartOnWalk(game);
  if (!AddProps(game, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the props did not fit on the island");
    return;
  }
  const bench::GatheringBackend& backend = game.GatherHeadless();
  std::unique_ptr<CircleWalk> walk;
  if (walking) walk = std::make_unique<CircleWalk>(game);
  for (auto _ : state) MeasuredFrame(game.Engine(), walk.get());
  if (walk) walk->Report(state, kFrameSeconds);
  state.counters["gathered"] =
      benchmark::Counter(backend.Frames(), benchmark::Counter::kAvgIterations);
  ReportScene(state, game);
}

void BM_GameFrameHeadlessIdle(benchmark::State& state) {
  RunHeadless(state, false);
}
void BM_GameFrameHeadlessWalking(benchmark::State& state) {
  RunHeadless(state, true);
}
BENCHMARK(BM_GameFrameHeadlessIdle)
    ->Arg(0)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameHeadlessWalking)
    ->Arg(0)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond);

// The third argument is the samples per pixel, -1 for the game's own choice (as without --msaa).
void BM_GameFrameRendered(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(1));
  const std::optional<int> samples =
      state.range(2) < 0 ? std::nullopt : std::optional<int>(static_cast<int>(state.range(2)));
  std::string error;
  auto window =
      engine::Window::Create({.size = size, .offscreen = true, .samples = samples}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  bench::IslandGame game(size);
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  StartOnWalk(game);
  auto& render = game.Engine().Service<engine::RenderSystem>();
  render.SetBackend(std::make_unique<engine::GlesRenderBackend>());
  CircleWalk walk(game);
  // The first drawn frame uploads meshes, textures and glyphs.
  game.Engine().RunFrames(1, kFrameSeconds);
  glFinish();
  for (auto _ : state) {
    walk.Step();
    game.Engine().RunFrames(1, kFrameSeconds);
    // Counts the GPU's work, not only handing it over.
    glFinish();
  }
  walk.Report(state, kFrameSeconds);
  const engine::RenderStats stats = render.Backend().LastStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["ui_batches"] = static_cast<double>(render.LastFrame().ui.size());
  state.counters["samples"] = window->Samples();
  ReportScene(state, game);
}
BENCHMARK(BM_GameFrameRendered)
    ->Args({540, 960, -1})
    ->Args({540, 960, 4})
    ->Args({1280, 720, -1})
    ->Args({1280, 720, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
