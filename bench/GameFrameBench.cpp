// One frame of the real game on the first island while the character walks: the whole start
// scene, loaded as a player gets it, with the on-screen stick held. Headless (logic and
// collision, no drawing) and rendered on the offscreen window at the phone's portrait size and
// at 1280x720.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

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
#include "tests/support/StaticServices.h"

namespace {

// Title, loading and the curtain, as in the game's own flow.
constexpr int kLoadingFrames = 200;

// A fresh game in a data folder of its own, on the main screen with the stick held.
class WalkingGame {
 public:
  explicit WalkingGame(glm::ivec2 size = {540, 960}) {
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
  ~WalkingGame() {
    engine_.Service<engine::RenderSystem>().SetBackend(
        std::make_unique<engine::NullRenderBackend>());
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  bool Load() {
    if (!engine_.Service<engine::Templates>().Instantiate("StartScene")) return false;
    engine_.RunFrames(kLoadingFrames);
    const engine::SceneObject* stick = engine_.GetScene().Find("Joystick");
    if (!stick) return false;
    const glm::vec2 centre(stick->GetTransform().Position());
    engine::Input& input = engine_.Service<engine::Input>();
    input.PressPointer(centre);
    input.MovePointer(centre + glm::vec2(20.0f, 40.0f));
    engine_.RunFrames(1);
    return true;
  }
  engine::Engine& Engine() { return engine_; }

 private:
  std::filesystem::path folder_;
  engine::Engine engine_;
};

void BM_GameFrameHeadless(benchmark::State& state) {
  WalkingGame game;
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  for (auto _ : state) game.Engine().RunFrames(1);
  state.counters["objects"] = static_cast<double>(game.Engine().GetScene().Objects().size());
}
BENCHMARK(BM_GameFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_GameFrameRendered(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(1));
  std::string error;
  auto window = engine::Window::Create({.size = size, .offscreen = true}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  WalkingGame game(size);
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  auto& render = game.Engine().Service<engine::RenderSystem>();
  render.SetBackend(std::make_unique<engine::GlesRenderBackend>());
  // The first drawn frame uploads meshes, textures and glyphs.
  game.Engine().RunFrames(1);
  glFinish();
  for (auto _ : state) {
    game.Engine().RunFrames(1);
    // Counts the GPU's work, not only handing it over.
    glFinish();
  }
  const engine::RenderStats stats = render.Backend().LastStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["meshes"] = static_cast<double>(render.LastFrame().meshes.size());
  state.counters["ui_batches"] = static_cast<double>(render.LastFrame().ui.size());
}
BENCHMARK(BM_GameFrameRendered)
    ->Args({540, 960})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
