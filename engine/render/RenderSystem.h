#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/EngineService.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;

// Gathers what the scene shows into a RenderFrame after OnLateUpdate and hands it to the
// backend: the null backend by default, the GLES one when there is a GL context.
class RenderSystem : public EngineService {
 public:
  explicit RenderSystem(Engine& engine);

  static RenderSystem& Current();

  RenderBackend& Backend() { return *backend_; }
  void SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

  // What the screen would show now: the main camera, the light, every enabled renderer, then
  // what each FrameContributor service adds (the interface). Tests read it with the null backend
  // too.
  const RenderFrame& BuildFrame();
  const RenderFrame& LastFrame() const { return frame_; }

  void Render() override;

 private:
  // Moves the frame's static version on when the static shadow casters changed.
  void CountStaticCasters();

  Engine& engine_;
  std::unique_ptr<RenderBackend> backend_ = std::make_unique<NullRenderBackend>();
  // Kept between frames so its lists keep their capacity.
  RenderFrame frame_;
  uint64_t staticVersion_ = 0;
  size_t staticCasters_ = 0;
};

}  // namespace engine
