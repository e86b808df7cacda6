/*
 * Writes images with PngFile and reads them back through stb_image, an independent decoder, so a
 * mistake in the writer cannot cancel itself out. The failure cases check that an unusable image
 * or path returns false with an error naming the file, and leaves no file behind.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "engine/AssetTestFolder.h"
#include "engine/render/PngFile.h"

namespace {

using engine::PixelImage;
using engine::PngFile;

// Channels depend on x and y in different ways, so swapped rows, columns or channels would show.
// In the 5 by 3 image the pixel at (4, 2) is 160, 180, 247, 128.
PixelImage Gradient(int width, int height) {
  PixelImage image;
  image.size = {width, height};
  image.rgba.resize(static_cast<size_t>(width * height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = &image.rgba[static_cast<size_t>(y * width + x) * 4];
      pixel[0] = static_cast<uint8_t>(x * 40);
      pixel[1] = static_cast<uint8_t>(y * 90);
      pixel[2] = static_cast<uint8_t>(255 - x * y);
      pixel[3] = static_cast<uint8_t>(x == y ? 255 : 128);
    }
  return image;
}

TEST(PngFileTest, WrittenPixelsReadBackTheSameRowsFromTheTop) {
  AssetTestFolder folder;
  const std::filesystem::path file = folder.Root() / "shot.png";
  const PixelImage image = Gradient(5, 3);
  std::string error;
  ASSERT_TRUE(PngFile::Write(file, image, error)) << error;

  int width = 0;
  int height = 0;
  int channels = 0;
  // The 4 asks for RGBA output, while channels still reports what the file itself holds, so the
  // check for 4 does prove that alpha was stored.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);
  EXPECT_EQ(channels, 4) << "alpha is kept";
  const std::vector<uint8_t> read(pixels, pixels + image.rgba.size());
  stbi_image_free(pixels);
  EXPECT_EQ(read, image.rgba);
}

TEST(PngFileTest, AnImageThatCannotBeWrittenIsOneErrorNamingTheFile) {
  AssetTestFolder folder;
  PixelImage shortOfPixels = Gradient(4, 4);
  // A 4 by 4 image needs 64 bytes; this one has 63.
  shortOfPixels.rgba.pop_back();
  const struct {
    const char* name;
    PixelImage image;
    std::filesystem::path file;
  } cases[] = {
      {"empty", PixelImage{}, folder.Root() / "empty.png"},
      {"fewer bytes than its size", shortOfPixels, folder.Root() / "short.png"},
      {"negative size", PixelImage{{-4, 4}, {}, 0}, folder.Root() / "negative.png"},
      {"no such folder", Gradient(2, 2), folder.Root() / "missing" / "shot.png"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(PngFile::Write(c.file, c.image, error)) << c.name;
    EXPECT_NE(error.find(c.file.filename().string()), std::string::npos) << c.name << ": " << error;
    EXPECT_FALSE(std::filesystem::exists(c.file)) << c.name;
  }
}

}  // namespace
