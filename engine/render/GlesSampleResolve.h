#pragma once

#include <glm/vec2.hpp>

namespace engine {

// glReadPixels refuses a multisampled framebuffer (smooth edges). While this lives, the
// framebuffer bound for reading is, when it holds samples, replaced by a plain copy of its
// lower-left `size` pixels with the samples averaged; a plain one is read as it is.
class GlesSampleResolve {
 public:
  explicit GlesSampleResolve(glm::ivec2 size);
  ~GlesSampleResolve();
  GlesSampleResolve(const GlesSampleResolve&) = delete;
  GlesSampleResolve& operator=(const GlesSampleResolve&) = delete;

 private:
  int source_ = 0;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
};

}  // namespace engine
