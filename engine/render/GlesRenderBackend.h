#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws frames with OpenGL ES 3.0 into the GL context that is current when it is created (the
// window's, or an offscreen one for screenshots). Create it after the context and destroy it
// before the context goes.
class GlesRenderBackend final : public RenderBackend {
 public:
  GlesRenderBackend();
  ~GlesRenderBackend() override;

  bool WantsFrames() const override { return true; }
  void Draw(const RenderFrame& frame) override;
  RenderStats LastStats() const override { return stats_; }
  bool ReadPixels(PixelImage& out) override;

 private:
  glm::ivec2 viewport_{0, 0};
  RenderStats stats_;
};

}  // namespace engine
