#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderFrame.h"

// Frames drawn by the GLES backend into a small offscreen window and read back. One window for
// the whole suite: contexts are slow to make on the software rasteriser.
class GlesRenderTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  static void SetUpTestSuite() {
    std::string error;
    window_ = engine::Window::Create({.size = {kSize, kSize}, .offscreen = true}, error);
    ASSERT_NE(window_, nullptr) << error;
    backend_ = std::make_unique<engine::GlesRenderBackend>();
  }
  static void TearDownTestSuite() {
    backend_.reset();
    window_.reset();
  }
  void SetUp() override { ASSERT_NE(backend_, nullptr); }

  // A camera at `eye` looking at `target`, the way Camera builds its matrices.
  static engine::RenderView View(glm::vec3 eye, glm::vec3 target) {
    const glm::quat rotation = glm::quatLookAtLH(glm::normalize(target - eye), {0, 1, 0});
    engine::RenderView view;
    view.view = glm::inverse(glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation));
    view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    view.position = eye;
    view.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
    return view;
  }
  static engine::RenderFrame Frame() {
    engine::RenderFrame frame;
    frame.viewport = {kSize, kSize};
    return frame;
  }
  static engine::MeshInstance Instance(std::shared_ptr<const engine::Mesh> mesh, glm::vec3 at,
                                       glm::vec3 scale = glm::vec3(1.0f)) {
    engine::MeshInstance instance;
    instance.mesh = std::move(mesh);
    instance.model = glm::scale(glm::translate(glm::mat4(1.0f), at), scale);
    return instance;
  }

  // Draws and reads back; pixels are addressed from the bottom left, like the screen.
  glm::ivec4 Draw(const engine::RenderFrame& frame) {
    backend_->Draw(frame);
    EXPECT_TRUE(backend_->ReadPixels(pixels_));
    return {};
  }
  glm::ivec4 Pixel(int x, int y) const {
    const size_t at = (static_cast<size_t>(kSize - 1 - y) * kSize + x) * 4;
    return {pixels_.rgba[at], pixels_.rgba[at + 1], pixels_.rgba[at + 2], pixels_.rgba[at + 3]};
  }
  glm::ivec2 ToPixel(const engine::RenderView& view, glm::vec3 world) const {
    const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::ivec2((ndc * 0.5f + 0.5f) * static_cast<float>(kSize));
  }
  engine::RenderStats Stats() const { return backend_->LastStats(); }

  static inline std::unique_ptr<engine::Window> window_;
  static inline std::unique_ptr<engine::GlesRenderBackend> backend_;
  engine::PixelImage pixels_;
};

TEST_F(GlesRenderTest, LitCubeFacingTheLightIsItsColourOverTheClearColour) {
  engine::RenderFrame frame = Frame();
  frame.view = View({0, 0, 0}, {0, 0, 1});
  // Travelling the way the camera looks: the face towards the camera gets all of it.
  frame.light.direction = {0, 0, 1};
  frame.light.shadows = false;
  engine::MeshInstance cube = Instance(engine::Primitives::Cube(), {0, 0, 3});
  cube.color = {1, 0, 0, 1};
  frame.meshes.push_back(cube);
  Draw(frame);

  const glm::ivec4 centre = Pixel(kSize / 2, kSize / 2);
  // A back face shown by mistake would only have the ambient part.
  EXPECT_GT(centre.r, 230);
  EXPECT_LT(centre.g, 20);
  EXPECT_LT(centre.b, 20);
  EXPECT_EQ(Pixel(1, 1), glm::ivec4(0, 0, 255, 255));
}

