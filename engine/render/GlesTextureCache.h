#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderFrame.h"

namespace engine {

// GPU textures by TextureSource: image assets decoded from their files once, pixel images
// uploaded again whenever their version moves. Anything that cannot be shown samples plain
// white, and a file that does not decode is reported once.
class GlesTextureCache {
 public:
  // Larger images are refused rather than decoded: no texture of ours comes near.
  static constexpr int kMaxSide = 8192;

  GlesTextureCache();
  GlesTextureCache(const GlesTextureCache&) = delete;
  GlesTextureCache& operator=(const GlesTextureCache&) = delete;
  ~GlesTextureCache();

  unsigned Get(const TextureSource& source);
  unsigned White() const { return white_; }
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<const void> owner;
    unsigned texture = 0;
    uint64_t version = 0;
  };

  Entry MakeEntry(const TextureSource& source);

  unsigned white_ = 0;
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace engine
