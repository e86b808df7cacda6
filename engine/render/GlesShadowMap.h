#pragma once

#include <glm/vec4.hpp>

namespace engine {

// One depth texture the light's view is drawn into, with its framebuffer; sampled with depth
// comparison and linear filtering (2x2 comparisons a fetch).
class GlesShadowMap {
 public:
  GlesShadowMap() = default;
  GlesShadowMap(const GlesShadowMap&) = delete;
  GlesShadowMap& operator=(const GlesShadowMap&) = delete;
  ~GlesShadowMap();

  // `size` texels a side, made anew when the size changes. False when this GPU cannot draw into
  // a depth texture, which is logged once and holds from then on.
  bool Ensure(int size);
  // Binds the framebuffer to draw into all of it, cleared when asked.
  void Begin(bool clear) const;
  // Copies the texels of `rect` (x, y, width, height) of `from`, a map of the same size.
  void CopyFrom(const GlesShadowMap& from, glm::ivec4 rect) const;

  unsigned Texture() const { return texture_; }
  int Size() const { return size_; }

 private:
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  int size_ = 0;
  bool broken_ = false;
};

}  // namespace engine
