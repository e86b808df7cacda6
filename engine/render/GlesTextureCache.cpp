/*
 * Turns texture sources into GL texture names, making each on first request and keeping it while
 * its owner lives. Image files are decoded once; pixel images are uploaded again whenever their
 * version changes. Whatever cannot be drawn comes out white, so callers always have a texture to
 * bind. Entries only watch their owners, so Prune must run to free textures nobody asks for again.
 * The GL context must be current throughout, destruction included.
 */
#include "engine/render/GlesTextureCache.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageAsset.h"
#include "engine/render/PixelImage.h"

namespace engine {

namespace {

// Rows arrive from the top; GL's first row is v = 0, which we keep at the bottom.
void Upload(unsigned texture, glm::ivec2 size, const uint8_t* rowsFromTop, bool mipmaps) {
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> flipped(row * static_cast<size_t>(size.y));
  // With three rows, source row 0 lands in row 2 and row 2 in row 0.
  for (int y = 0; y < size.y; ++y)
    std::memcpy(flipped.data() + row * static_cast<size_t>(size.y - 1 - y),
                rowsFromTop + row * static_cast<size_t>(y), row);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.data());
  // A mipmap filter on a texture without mipmaps would leave it incomplete, and it would sample as
  // black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

bool SizeFits(glm::ivec2 size) {
  return size.x > 0 && size.y > 0 && size.x <= GlesTextureCache::kMaxSide &&
         size.y <= GlesTextureCache::kMaxSide;
}

// Zero when the file does not decode.
unsigned Decode(const ImageAsset& asset) {
  const std::string path = asset.File().string();
  int width = 0;
  int height = 0;
  int channels = 0;
  std::string problem;
  // Reads only the header, so an oversized file is refused before memory is spent on its pixels.
  if (!stbi_info(path.c_str(), &width, &height, &channels))
    problem = "not a readable image";
  else if (!SizeFits({width, height}))
    problem = "larger than " + std::to_string(GlesTextureCache::kMaxSide) + " pixels a side";
  // The 4 forces RGBA whatever the file holds, as Upload expects; channels still reports the
  // file's own count.
  stbi_uc* pixels =
      problem.empty() ? stbi_load(path.c_str(), &width, &height, &channels, 4) : nullptr;
  if (!pixels) {
    if (problem.empty()) problem = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
    Log::Error(path + ": cannot be drawn: " + problem);
    return 0;
  }
  unsigned texture = 0;
  glGenTextures(1, &texture);
  Upload(texture, {width, height}, pixels, true);
  stbi_image_free(pixels);
  return texture;
}

// The byte count must match exactly, as Upload reads every row: a 2x3 image needs 24 bytes.
bool Fits(const PixelImage& image) {
  return SizeFits(image.size) &&
         image.rgba.size() == static_cast<size_t>(image.size.x) * image.size.y * 4;
}

}  // namespace

// One white texel leaves the vertex colour unchanged when a shader multiplies by it.
GlesTextureCache::GlesTextureCache() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  Upload(white_, {1, 1}, white, false);
}

GlesTextureCache::~GlesTextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white_);
}

// An asset wins when a source has both. A failed decode is kept as texture 0, so the file is not
// tried and logged again on every request.
GlesTextureCache::Entry GlesTextureCache::MakeEntry(const TextureSource& source) {
  Entry entry;
  if (source.asset) {
    entry.owner = source.asset;
    entry.texture = Decode(*source.asset);
  } else {
    entry.owner = source.pixels;
    glGenTextures(1, &entry.texture);
    // Uploaded below, as every changed version is.
    entry.version = source.pixels->version + 1;
  }
  return entry;
}

unsigned GlesTextureCache::Get(const TextureSource& source) {
  if (source.Empty()) return white_;
  auto it = entries_.find(source.Key());
  // The key now stands for another source, so the old picture must go before a new entry is made.
  if (it != entries_.end() && it->second.owner.expired()) {
    if (it->second.texture) glDeleteTextures(1, &it->second.texture);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) it = entries_.emplace(source.Key(), MakeEntry(source)).first;
  Entry& entry = it->second;
  if (!entry.texture) return white_;
  // A new entry starts one version ahead (7 for an image at 6), so this test also triggers its
  // first upload.
  if (source.pixels && !source.asset && entry.version != source.pixels->version) {
    entry.version = source.pixels->version;
    if (!Fits(*source.pixels)) {
      // Reported once per version: the producer may fix it next frame.
      Log::Error("pixel image of " + std::to_string(source.pixels->size.x) + "x" +
                 std::to_string(source.pixels->size.y) + " cannot be drawn: " +
                 std::to_string(source.pixels->rgba.size()) + " bytes of pixels");
      glBindTexture(GL_TEXTURE_2D, entry.texture);
      const uint8_t white[4] = {255, 255, 255, 255};
      // Replaces the previous picture under the same texture name, so a bad version shows white
      // rather than stale pixels.
      Upload(entry.texture, {1, 1}, white, false);
    } else {
      Upload(entry.texture, source.pixels->size, source.pixels->rgba.data(), false);
    }
  }
  return entry.texture;
}

// Get drops an expired entry only when its key is asked for again; this sweeps the rest.
void GlesTextureCache::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.texture) glDeleteTextures(1, &it->second.texture);
      // Erasing invalidates the iterator, so the loop goes on from the one returned.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
