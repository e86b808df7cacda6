// One frame of the real game on the first island: the whole start scene, loaded as a player gets
// it, standing or walking a circle over open ground with the on-screen stick. Headless (logic,
// collision and the gathering of what would be drawn) with 0 to 1600 extra rocks and trees, and
// rendered on the offscreen window at the phone's portrait size and at 1280x720.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/StaticServices.h"

namespace {

// Title, loading and the curtain, as in the game's own flow.
constexpr int kLoadingFrames = 200;
constexpr int kSettleFrames = 60;

// The walk: a circle through the character's starting point (-3, 0, -3), clear of the island's
// own rocks and trees by more than two metres, far from its edges.
const glm::vec2 kWalkCentre(-3.0f, 1.0f);
constexpr float kWalkRadius = 4.0f;
// Extra props keep this far from the circle, so that the character never touches them.
constexpr float kPathClearance = 2.5f;
// The island's walkable square is 40 m wide; props stand on a grid inside it, overlapping where
// it is dense: 1600 of them need most of its points.
constexpr int kGridSide = 48;
constexpr float kGridSpacing = 0.8f;

// Wants every frame and draws nothing, so that headless runs pay for gathering the frame.
class GatheringBackend final : public engine::RenderBackend {
 public:
  bool WantsFrames() const override { return true; }
  void Draw(const engine::RenderFrame&) override { ++frames_; }
  engine::RenderStats LastStats() const override { return {}; }
  bool ReadPixels(engine::PixelImage&) override { return false; }

  int Frames() const { return frames_; }

 private:
  int frames_ = 0;
};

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

long PeakRssKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A fresh game in a data folder of its own, on the main screen of the first island.
class IslandGame {
 public:
  explicit IslandGame(glm::ivec2 size = {540, 960}) {
    ResetStaticServices();
    folder_ =
        std::filesystem::temp_directory_path() / ("saltmere-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::DataFolder::SetPath(folder_);
    engine::RegisterEngineComponents(engine::ComponentRegistry::Global());
    RegisterGameComponents(engine::ComponentRegistry::Global());
    engine_.Service<engine::Screen>().SetSize(size.x, size.y);
  }
  ~IslandGame() {
    engine_.Service<engine::RenderSystem>().SetBackend(
        std::make_unique<engine::NullRenderBackend>());
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  bool Load() {
    if (!engine_.Service<engine::Templates>().Instantiate("StartScene")) return false;
    engine_.RunFrames(kLoadingFrames);
    player_ = engine_.GetScene().Find("Player");
    stick_ = engine_.GetScene().Find("Joystick");
    return player_ && stick_ && player_->GetComponent<JoystickMove>() && player_->Parent();
  }

  // Rocks and trees in turn, each under the level as the level's own are.
  bool AddProps(int count) {
    auto& templates = engine_.Service<engine::Templates>();
    int i = 0;
    for (const glm::vec2 place : PropPlaces(count)) {
      engine::SceneObject* prop =
          templates.Instantiate(i++ % 2 ? "Tree" : "Rock", player_->Parent());
      if (!prop) return false;
      prop->GetTransform().SetPosition({place.x, 0.0f, place.y});
    }
    // A second for the new scenery to settle (collision files standing bodies apart from moving
    // ones over its first steps), so that the frames measured are the steady ones.
    engine_.RunFrames(kSettleFrames);
    return i == count;
  }

  engine::Engine& Engine() { return engine_; }
  engine::SceneObject& Player() { return *player_; }
  engine::SceneObject& Stick() { return *stick_; }

 private:
  std::filesystem::path folder_;
  engine::Engine engine_;
  engine::SceneObject* player_ = nullptr;
  engine::SceneObject* stick_ = nullptr;
};

// Holds the stick at full tilt toward the next point of the circle, turning as a player's thumb
// would; measures how far the character got and how far it strayed.
class CircleWalk {
 public:
  explicit CircleWalk(IslandGame& game) : game_(game) {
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

  IslandGame& game_;
  glm::vec2 centre_{0.0f};
  float reach_ = 0.0f;
  glm::mat2 worldToStick_{1.0f};
  glm::vec2 last_{0.0f};
  double walked_ = 0.0;
  float stray_ = 0.0f;
  int frames_ = 0;
};

constexpr float kFrameSeconds = 1.0f / 60.0f;

void ReportScene(benchmark::State& state, IslandGame& game) {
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
  IslandGame game;
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  if (!game.AddProps(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the props did not fit on the island");
    return;
  }
  auto gathering = std::make_unique<GatheringBackend>();
  const GatheringBackend& backend = *gathering;
  game.Engine().Service<engine::RenderSystem>().SetBackend(std::move(gathering));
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

void BM_GameFrameRendered(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(1));
  std::string error;
  auto window = engine::Window::Create({.size = size, .offscreen = true}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  IslandGame game(size);
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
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
  ReportScene(state, game);
}
BENCHMARK(BM_GameFrameRendered)
    ->Args({540, 960})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
