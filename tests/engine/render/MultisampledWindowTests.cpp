#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Multisampling.h"
#include "engine/platform/Window.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderFrame.h"

namespace {

constexpr int kSize = 16;

// Windows stay until the process ends, as in the other drawing tests: closing the last GL
// window unloads the driver, which hides its own leaks from the leak checker.
engine::Window* KeptWindow(const engine::Window::Settings& settings) {
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Create(settings, error);
  EXPECT_NE(window, nullptr) << error;
  // Never destroyed, so neither are the windows, and the leak checker still reaches them.
  static auto* const kept = new std::vector<engine::Window*>();
  return kept->emplace_back(window.release());
}

// White over the lower-right half of the screen, cut by the diagonal from corner to corner.
engine::RenderFrame HalfCoveredFrame() {
  engine::RenderFrame frame;
  frame.viewport = {kSize, kSize};
  engine::UiBatch& batch = frame.ui.emplace_back();
  const float side = static_cast<float>(kSize);
  batch.vertices = {{{0, 0, 0}, {0, 0}, glm::vec4(1)},
                    {{side, 0, 0}, {1, 0}, glm::vec4(1)},
                    {{side, side, 0}, {1, 1}, glm::vec4(1)}};
  batch.indices = {0, 1, 2};
  return frame;
}

int Red(const engine::PixelImage& image, int x, int yFromBottom) {
  return image.rgba[(static_cast<size_t>(kSize - 1 - yFromBottom) * kSize + x) * 4];
}

}  // namespace

// The multisampled window's samples are averaged before they are read: pixels the diagonal
// crosses come back part white, and the rest as drawn.
TEST(MultisampledWindowTest, ReadsBackTheAveragedSamplesOfEdges) {
  engine::Window* window = KeptWindow({.size = {kSize, kSize}, .offscreen = true, .samples = 4});
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Samples(), 4) << window->Renderer();
  engine::PixelImage image;
  {
    engine::GlesRenderBackend backend;
    backend.Draw(HalfCoveredFrame());
    ASSERT_TRUE(backend.ReadPixels(image));
  }
  EXPECT_EQ(Red(image, kSize - 1, 0), 255);
  EXPECT_EQ(Red(image, 0, kSize - 1), 0);
  for (int at = 0; at < kSize; ++at) {
    const int edge = Red(image, at, at);
    EXPECT_GT(edge, 32) << "pixel " << at;
    EXPECT_LT(edge, 224) << "pixel " << at;
  }
}

// Left to choose, a software rasteriser gets a plain window: its frame budget has no room for
// shading every sample.
TEST(MultisampledWindowTest, ChosenSamplesFollowTheRenderer) {
  engine::Window* window = KeptWindow({.size = {kSize, kSize}, .offscreen = true, .samples = {}});
  ASSERT_NE(window, nullptr);
  if (!engine::multisampling::IsSoftwareRenderer(window->Renderer()))
    GTEST_SKIP() << "a GPU (" << window->Renderer() << ") may keep or refuse its samples";
  EXPECT_EQ(window->Samples(), 0);
}
