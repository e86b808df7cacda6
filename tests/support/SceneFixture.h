#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "support/LogCapture.h"

// Base for tests that build a small scene from inline JSON templates and step it:
//
//   class MyTest : public SceneFixture {
//    protected:
//     MyTest() { Register<Mover>("Mover"); }
//   };
//   TEST_F(MyTest, Walks) {
//     engine::SceneObject& root = Load(R"({"name": "Hero", "components": [{"type": "Mover"}]})");
//     Step(10);
//     ...
//   }
//
// Every test gets a fresh headless engine, its own component registry (the engine's components
// plus what the test registers) and the source assets/ folder as the asset root. It knows nothing
// of the game: tests of game components use GameFixture, which builds on this one.
class SceneFixture : public ::testing::Test {
 protected:
  // Thrown by Load after it has failed the test, to stop a test that cannot go on.
  struct LoadFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Error lines of inline templates start with this.
  static constexpr std::string_view kSourceName = "inline";

  SceneFixture() {
    engine::RegisterEngineComponents(registry_);
    CreateEngine();
  }
  ~SceneFixture() override { DestroyEngine(); }

  template <class T>
  void Register(std::string_view typeName) {
    registry_.Register<T>(typeName);
  }

  // Instantiates the template text at the scene root (or under parent); fails the test with the
  // error line when it does not load.
  engine::SceneObject& Load(std::string_view json, engine::SceneObject* parent = nullptr) {
    const size_t before = log_.lines.size();
    if (engine::SceneObject* root = TryLoad(json, parent)) return *root;
    const std::string error =
        log_.lines.size() > before ? log_.lines.back().text : "no error line was logged";
    ADD_FAILURE() << "template did not load: " << error;
    throw LoadFailed(error);
  }
  // Null when the template does not load; the error line is in Log().
  engine::SceneObject* TryLoad(std::string_view json, engine::SceneObject* parent = nullptr) {
    return Templates().InstantiateFromText(json, kSourceName, parent);
  }

  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine_->RunFrames(frames, dt); }
  // Steps frames of 1/60 s until `until` holds, checking it before each frame, and gives the
  // frames it took. When it still does not hold after maxFrames the test fails at the caller's
  // line, so waiting for something states what is awaited instead of guessing a frame count.
  int StepUntil(const std::function<bool()>& until, int maxFrames,
                std::source_location caller = std::source_location::current()) {
    for (int frames = 0; frames < maxFrames; ++frames) {
      if (until()) return frames;
      Step();
    }
    if (until()) return maxFrames;
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
        << "StepUntil: the condition given here still did not hold after " << maxFrames
        << " frames";
    return maxFrames;
  }
  // The first object of that name that is not being destroyed, or null.
  engine::SceneObject* Find(std::string_view name) const { return Scene().Find(name); }

  engine::Engine& Engine() const { return *engine_; }
  engine::Scene& Scene() const { return engine_->GetScene(); }
  engine::AssetDatabase& Assets() const { return engine_->Service<engine::AssetDatabase>(); }
  engine::Templates& Templates() const { return engine_->Service<engine::Templates>(); }
  engine::ComponentRegistry& Registry() { return registry_; }
  LogCapture& Log() { return log_; }

  // Ends the scene now (every created component gets OnDestroy), for fixtures that check what
  // the scene left behind; the fixture's own teardown then has nothing more to do.
  void DestroyEngine() { engine_.reset(); }
  // A fresh engine with an empty scene on the same assets and registry, as a new process has.
  void CreateEngine() {
    engine_ = std::make_unique<engine::Engine>();
    engine_->InstallService(std::make_unique<engine::AssetDatabase>(SALTMERE_SOURCE_ASSETS));
    Templates().SetRegistry(registry_);
  }

 private:
  LogCapture log_;
  engine::ComponentRegistry registry_;
  std::unique_ptr<engine::Engine> engine_;
};
