#pragma once

#include "engine/core/EngineService.h"
#include "engine/render/FrameContributor.h"

namespace engine {

// Puts the interface into every frame the render system builds (UiDrawBuilder over the enabled
// canvases). A canvas brings it along when it is created.
class UiFrameContributor : public EngineService, public FrameContributor {
 public:
  void Contribute(RenderFrame& frame) override;
};

}  // namespace engine
