// One rendered frame of an island-sized scene at 1280x720 on the offscreen window: a ground
// plane, a few dozen props and a stack of 500 cubes sharing one mesh, lit with shadows. And the
// real shore, the character walking, drawn with and without the sun's shadows in turn.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "bench/IslandGame.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/PropertyId.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

// Both the offscreen window and the Screen service take this size, so the two agree.
constexpr glm::ivec2 kSize{1280, 720};

// The mesh must not be null, since its name is read for the new object before the pointer is moved
// into the renderer. The colour goes in a property block on this one renderer, so objects sharing
// a mesh can each have their own. The renderer is returned for further settings, as the ground
// does to stop casting shadows.
engine::MeshRenderer& AddMesh(engine::Engine& engine, std::shared_ptr<const engine::Mesh> mesh,
                              glm::vec3 at, glm::vec3 scale, engine::Color color) {
  engine::SceneObject& object = engine.GetScene().CreateObject(mesh->name);
  object.GetTransform().SetPosition(at);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  engine::MaterialPropertyBlock block;
  block.SetColor(engine::PropertyId::FromName("_Color"), color);
  renderer.SetPropertyBlock(block);
  return renderer;
}

// Makes 537 mesh objects: the ground, 36 props and 500 cubes in 20 layers of 5 by 5. Cube 137, for
// instance, is in layer 137 / 25 = 5, at height 0.2 + 5 * 0.4 = 2.2, in the middle column and row,
// so at x = z = 0.
void BuildIsland(engine::Engine& engine) {
  engine::AssetDatabase& assets = engine.Service<engine::AssetDatabase>();
  AddMesh(engine, engine::Primitives::Plane(), {0, 0, 0}, glm::vec3(4.0f), {0.5f, 0.75f, 0.4f, 1})
      .SetCastShadows(false);
  const auto tree = assets.Load<engine::Mesh>("Tree");
  const auto rock = assets.Load<engine::Mesh>("Rock");
  for (int i = 0; i < 36; ++i) {
    // The angle is in radians, so 36 steps wind almost four times round the stack while the radius
    // cycles through 6, 9, 12, 15 and 18. Prop 7 gets angle 4.9 and radius 12.
    const float angle = static_cast<float>(i) * 0.7f;
    const float radius = 6.0f + static_cast<float>(i % 5) * 3.0f;
    const glm::vec3 at{std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
    AddMesh(engine, i % 3 == 0 ? rock : tree, at, glm::vec3(1.0f), {1, 1, 1, 1});
  }
  // The player's carried stack: 500 items of one mesh.
  for (int i = 0; i < 500; ++i)
    AddMesh(engine, engine::Primitives::Cube(),
            {static_cast<float>(i % 5) * 0.6f - 1.2f, 0.2f + static_cast<float>(i / 25) * 0.4f,
             static_cast<float>(i / 5 % 5) * 0.6f - 1.2f},
            glm::vec3(0.4f), {0.9f, 0.6f, 0.2f, 1});

  engine::SceneObject& cameraObject = engine.GetScene().CreateObject("Camera");
  const glm::vec3 eye{0, 16, -20};
  cameraObject.GetTransform().SetPosition(eye);
  // The direction from the eye to the origin is -eye, normalised because the look-at function
  // expects a unit vector.
  cameraObject.GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(-eye), {0, 1, 0}));
  cameraObject.AddComponent<engine::Camera>().SetMain(true);
  engine::SceneObject& sun = engine.GetScene().CreateObject("Sun");
  sun.GetTransform().SetRotation(
      glm::quatLookAtLH(glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f)), {0, 1, 0}));
  sun.AddComponent<engine::Light>();
}

void BM_RenderIslandFrame(benchmark::State& state) {
  std::string error;
  auto window = engine::Window::Create({.size = kSize, .offscreen = true}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    // The inner block destroys the engine before the window it draws to.
    engine::Engine engine;
    engine.Service<engine::Screen>().SetSize(kSize.x, kSize.y);
    auto& render = engine.Service<engine::RenderSystem>();
    render.SetBackend(std::make_unique<engine::GlesRenderBackend>());
    BuildIsland(engine);
    // The first frame uploads meshes and makes the shadow map.
    engine.RunFrames(1);
    // Waits for the first frame's GPU work, so that none of it runs into the timed loop.
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      engine.RunFrames(1);
      // Counts the GPU's work, not only handing it over.
      glFinish();
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    // These figures describe the last frame alone, and are read before the backend holding them is
    // replaced.
    const engine::RenderStats stats = render.Backend().LastStats();
    state.counters["ms_per_frame"] = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["meshes"] = static_cast<double>(render.LastFrame().meshes.size());
    render.SetBackend(std::make_unique<engine::NullRenderBackend>());
  }
}
// Wall time is used because waiting in glFinish may take little CPU time.
BENCHMARK(BM_RenderIslandFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The stick turns once in this many frames: the character walks a circle of about three metres
// round its starting point, over open ground.
constexpr int kTurnFrames = 240;

// Milliseconds of one drawn frame, the GPU's work included.
double TimedFrame(engine::Engine& engine) {
  const auto start = std::chrono::steady_clock::now();
  engine.RunFrames(1, kFrameSeconds);
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The shore as a new game opens it, the character walking; frames with and without the sun's
// shadows take turns, so a busy neighbour slows both alike. "shadows_ms" (median, with min and
// max) stands beside its floor, and "vs_plain" (its ratio to the frames without shadows) beside
// its own.
void BM_RenderShoreWalking(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(1));
  const double floorMs = static_cast<double>(state.range(2));
  std::string error;
  auto window = engine::Window::Create({.size = size, .offscreen = true}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  bench::IslandGame game(size);
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  engine::Engine& engine = game.Engine();
  auto& render = engine.Service<engine::RenderSystem>();
  render.SetBackend(std::make_unique<engine::GlesRenderBackend>());
  engine::Light* sun = engine::Light::Active();
  const engine::Rect base = game.Stick().GetComponent<engine::RectTransform>()->WorldRect();
  auto& input = engine.Service<engine::Input>();
  input.PressPointer(base.Center());
  int frame = 0;
  auto walk = [&] {
    const float angle = 6.2831853f * static_cast<float>(frame++ % kTurnFrames) / kTurnFrames;
    input.MovePointer(base.Center() + glm::vec2(std::cos(angle), std::sin(angle)) * base.size.x);
  };
  // Settles the scenery into the static set and uploads meshes, textures and glyphs.
  for (int i = 0; i < 2 * static_cast<int>(engine::MeshRenderer::kSettleFrames); ++i) {
    walk();
    engine.RunFrames(1, kFrameSeconds);
  }
  glFinish();
  std::vector<double> shaded;
  std::vector<double> plain;
  int staticRedraws = 0;
  for (auto _ : state) {
    walk();
    sun->SetShadows(true);
    shaded.push_back(TimedFrame(engine));
    staticRedraws += render.Backend().LastStats().staticShadowsDrawn;
    walk();
    sun->SetShadows(false);
    plain.push_back(TimedFrame(engine));
  }
  sun->SetShadows(true);
  const double median = Median(shaded);
  state.counters["shadows_ms"] = median;
  state.counters["shadows_min_ms"] = *std::min_element(shaded.begin(), shaded.end());
  state.counters["shadows_max_ms"] = *std::max_element(shaded.begin(), shaded.end());
  state.counters["floor_ms"] = floorMs;
  state.counters["plain_ms"] = Median(plain);
  state.counters["vs_plain"] = median / Median(plain);
  state.counters["vs_plain_floor"] = 1.25;
  state.counters["static_redraws"] = staticRedraws;
  state.counters["triangles"] = render.Backend().LastStats().triangles;
}
// Width, height and the floor for the median frame with shadows, in milliseconds.
BENCHMARK(BM_RenderShoreWalking)
    ->Args({540, 960, 12})
    ->Args({1280, 720, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
