#pragma once

namespace engine {

struct RenderFrame;

// Something above the renderer that adds to each frame it builds (the interface's batches). An
// engine service implementing this is called after the scene's renderers, in creation order.
class FrameContributor {
 public:
  virtual ~FrameContributor() = default;

  virtual void Contribute(RenderFrame& frame) = 0;
};

}  // namespace engine
