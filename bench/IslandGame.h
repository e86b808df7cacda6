#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/StaticServices.h"
#include "tests/support/TempFolder.h"

namespace bench {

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

// A fresh game in a data folder of its own, on the main screen of the island a new game opens.
class IslandGame {
 public:
  // Title, loading and the curtain, as in the game's own flow.
  static constexpr int kLoadingFrames = 200;
  static constexpr int kSettleFrames = 60;

  explicit IslandGame(glm::ivec2 size = {540, 960}) {
    ResetStaticServices();
    engine::DataFolder::SetPath(folder_.Path());
    engine::RegisterEngineComponents(engine::ComponentRegistry::Global());
    RegisterGameComponents(engine::ComponentRegistry::Global());
    engine_.Service<engine::Screen>().SetSize(size.x, size.y);
  }
  ~IslandGame() {
    engine_.Service<engine::RenderSystem>().SetBackend(
        std::make_unique<engine::NullRenderBackend>());
  }
  IslandGame(const IslandGame&) = delete;
  IslandGame& operator=(const IslandGame&) = delete;

  bool Load() {
    if (!engine_.Service<engine::Templates>().Instantiate("StartScene")) return false;
    engine_.RunFrames(kLoadingFrames);
    player_ = engine_.GetScene().Find("Player");
    stick_ = engine_.GetScene().Find("Joystick");
    return player_ && stick_ && player_->GetComponent<JoystickMove>() && player_->Parent();
  }
  // A second for new scenery to settle (collision files standing bodies apart from moving ones
  // over its first steps), so that the frames measured are the steady ones.
  void Settle() { engine_.RunFrames(kSettleFrames); }
  // Draws nothing from now on but still gathers every frame.
  const GatheringBackend& GatherHeadless() {
    auto gathering = std::make_unique<GatheringBackend>();
    const GatheringBackend& backend = *gathering;
    engine_.Service<engine::RenderSystem>().SetBackend(std::move(gathering));
    return backend;
  }

  engine::Engine& Engine() { return engine_; }
  engine::SceneObject& Player() { return *player_; }
  engine::SceneObject& Stick() { return *stick_; }

 private:
  // Outlives the engine, whose last components may still save into it.
  TempFolder folder_{"saltmere-bench"};
  engine::Engine engine_;
  engine::SceneObject* player_ = nullptr;
  engine::SceneObject* stick_ = nullptr;
};

}  // namespace bench
