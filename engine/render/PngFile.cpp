#include "engine/render/PngFile.h"

#include <cstdlib>

#include "engine/platform/SafeFile.h"

// Never a request for zero bytes, which malloc may answer with null (and clang's analyser
// cannot tell that the sizes reaching stb are checked positive).
static void* PngAlloc(size_t bytes) {
  return std::malloc(bytes > 0 ? bytes : 1);
}

// Private to this file, so tests that write their own PNG fixtures can compile stb's too.
#define STBIW_MALLOC(size) PngAlloc(size)
#define STBIW_REALLOC(block, size) std::realloc(block, size)
#define STBIW_FREE(block) std::free(block)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {

namespace {

// stb takes int sizes and strides; anything larger is no screenshot of ours.
constexpr int kMaxSide = 1 << 14;

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

}  // namespace

bool PngFile::Write(const std::filesystem::path& file, const PixelImage& image,
                    std::string& error) {
  const glm::ivec2 size = image.size;
  if (size.x <= 0 || size.y <= 0 || size.x > kMaxSide || size.y > kMaxSide) {
    error = "Cannot write " + file.string() + ": image size " + std::to_string(size.x) + "x" +
            std::to_string(size.y) + " is out of range";
    return false;
  }
  const size_t expected = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4;
  if (image.rgba.size() != expected) {
    error = "Cannot write " + file.string() + ": image has " + std::to_string(image.rgba.size()) +
            " bytes of pixels, expected " + std::to_string(expected);
    return false;
  }
  std::string png;
  if (!stbi_write_png_to_func(Append, &png, size.x, size.y, 4, image.rgba.data(), size.x * 4)) {
    error = "Cannot write " + file.string() + ": PNG encoding failed";
    return false;
  }
  std::string writeError;
  if (SafeFile::Write(file, png, {}, writeError)) return true;
  error = "Cannot write " + file.string() + ": " + writeError;
  return false;
}

}  // namespace engine
