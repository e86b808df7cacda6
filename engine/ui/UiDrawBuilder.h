#pragma once

namespace engine {

class Scene;
struct RenderFrame;

// Turns the scene's canvases into interface batches: images (with their fills), raw images,
// text and buttons, in hierarchy order, clipped by scroll views; screen-space canvases over the
// world, world-space ones inside it.
class UiDrawBuilder {
 public:
  static void Append(const Scene& scene, RenderFrame& frame);
};

}  // namespace engine
