#include "engine/render/GlesRenderBackend.h"

#include <GLES3/gl3.h>

namespace engine {

GlesRenderBackend::GlesRenderBackend() = default;
GlesRenderBackend::~GlesRenderBackend() = default;

void GlesRenderBackend::Draw(const RenderFrame& frame) {
  viewport_ = frame.viewport;
  glViewport(0, 0, viewport_.x, viewport_.y);
  const glm::vec4 clear = frame.view ? frame.view->clearColor : glm::vec4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  stats_ = {};
}

bool GlesRenderBackend::ReadPixels(PixelImage& out) {
  if (viewport_.x <= 0 || viewport_.y <= 0) return false;
  out.size = viewport_;
  out.rgba.resize(static_cast<size_t>(viewport_.x) * viewport_.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, viewport_.x, viewport_.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL rows run from the bottom up.
  const size_t row = static_cast<size_t>(viewport_.x) * 4;
  for (int y = 0; y < viewport_.y / 2; ++y)
    std::swap_ranges(out.rgba.begin() + y * row, out.rgba.begin() + (y + 1) * row,
                     out.rgba.end() - (y + 1) * row);
  ++out.version;
  return true;
}

}  // namespace engine
