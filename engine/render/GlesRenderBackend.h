#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws frames with OpenGL ES 3.0 into the GL context that is current when it is created (the
// window's, or an offscreen one for screenshots). Create it after the context and destroy it
// before the context goes.
//
// A frame: the shadows (the static casters' world-anchored map, redrawn only where they
// changed or when the view leaves it, with the moving casters drawn over a copy of it), then
// outlines and the opaque meshes lit (instanced, one draw per mesh and texture), world geometry
// blended in submission order, world-space interface, and the screen-space interface on top.
class GlesRenderBackend final : public RenderBackend {
 public:
  // Shadow maps are this many texels a side (what every GLES 3.0 driver takes), more only when
  // a wide view needs it and the driver takes it, up to kLargestShadowMap.
  static constexpr int kGuaranteedShadowMap = 2048;
  static constexpr int kLargestShadowMap = 4096;
  // World units a shadow-map texel may span at most: the map is sized to what it covers.
  static constexpr float kShadowTexel = 0.024f;
  // How far from the camera shadows are drawn, in world units.
  static constexpr float kShadowDistance = 40.0f;

  GlesRenderBackend();
  ~GlesRenderBackend() override;

  bool WantsFrames() const override { return true; }
  void Draw(const RenderFrame& frame) override;
  RenderStats LastStats() const override { return stats_; }
  // Reads the framebuffer the last frame was drawn into, its samples averaged when it has them.
  bool ReadPixels(PixelImage& out) override;
  void Finish() override;

 private:
  struct State;

  glm::ivec2 viewport_{0, 0};
  RenderStats stats_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
