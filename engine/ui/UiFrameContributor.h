#pragma once

#include "engine/core/EngineService.h"
#include "engine/render/FrameContributor.h"

namespace engine {

class Engine;

// Puts the interface into every frame the render system builds (UiDrawBuilder over the scene's
// canvases). A canvas brings it along when it is created.
class UiFrameContributor : public EngineService, public FrameContributor {
 public:
  explicit UiFrameContributor(Engine& engine) : engine_(engine) {}

  void Contribute(RenderFrame& frame) override;

 private:
  Engine& engine_;
};

}  // namespace engine
