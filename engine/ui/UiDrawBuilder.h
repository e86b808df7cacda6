#pragma once

namespace engine {

struct RenderFrame;

// Turns the enabled canvases into interface batches: images (with their fills), raw images,
// text and buttons, in hierarchy order, clipped by scroll views; screen-space canvases over the
// world, world-space ones inside it.
//
// Each root canvas is walked depth first (an object's graphics, then its children, which draw
// on top), skipping inactive objects, disabled graphics and anything of alpha 0. Quads that
// follow each other with the same texture, space and clip share one batch. A scroll view's
// viewport clips everything below it to the viewport's screen bounds (projected through the
// main camera for a world-space canvas).
//
// Texture coordinates follow the renderer's: (0, 0) is the image's lower-left corner, v up.
class UiDrawBuilder {
 public:
  static void Append(RenderFrame& frame);
};

}  // namespace engine
