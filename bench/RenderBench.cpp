// One rendered frame of an island-sized scene at 1280x720 on the offscreen window: a ground
// plane, a few dozen props and a stack of 500 cubes sharing one mesh, lit with shadows.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/PropertyId.h"
#include "engine/render/RenderSystem.h"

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

}  // namespace
