#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/AssetTestFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Window.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"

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
    // The window stays until the process ends: closing the last GL window unloads the driver,
    // after which the leak checker can no longer tell the driver's own leaks from ours.
    static engine::Window* const kept = window_.release();
    (void)kept;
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
  void Draw(const engine::RenderFrame& frame) {
    backend_->Draw(frame);
    ASSERT_TRUE(backend_->ReadPixels(pixels_));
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

TEST_F(GlesRenderTest, BoxShadowDarkensTheGroundUnderItButNotOpenGround) {
  engine::RenderFrame frame = Frame();
  frame.view = View({0, 8, -4}, {0, 0, 0});
  frame.light.direction = glm::normalize(glm::vec3(1, -1, 0));
  engine::MeshInstance ground = Instance(engine::Primitives::Plane(), {0, 0, 0});
  ground.castShadows = false;
  frame.meshes.push_back(ground);
  frame.meshes.push_back(Instance(engine::Primitives::Cube(), {0, 1.5f, 0}));
  Draw(frame);

  // Along the light from the box's centre down to the ground, and as far on the other side.
  const glm::ivec2 shaded = ToPixel(*frame.view, {1.5f, 0, 0});
  const glm::ivec2 open = ToPixel(*frame.view, {-1.5f, 0, 0});
  const int shadedRed = Pixel(shaded.x, shaded.y).r;
  const int openRed = Pixel(open.x, open.y).r;
  EXPECT_LT(shadedRed, openRed * 3 / 4) << "shaded " << shadedRed << ", open " << openRed;

  frame.light.shadows = false;
  Draw(frame);
  EXPECT_NEAR(Pixel(shaded.x, shaded.y).r, openRed, 3) << "without shadows both are lit alike";
}

TEST_F(GlesRenderTest, StaticShadowsAreKeptUntilTheirVersionMovesAndMovingOnesFollowEachFrame) {
  engine::RenderFrame frame = Frame();
  frame.view = View({0, 8, -4}, {0, 0, 0});
  frame.light.direction = glm::normalize(glm::vec3(1, -1, 0));
  engine::MeshInstance ground = Instance(engine::Primitives::Plane(), {0, 0, 0});
  ground.castShadows = false;
  frame.meshes.push_back(ground);
  // A box 1.5 up throws its shadow 1.5 along x: from x = 0 onto the right spot, from x = -3
  // onto the left one.
  engine::MeshInstance box = Instance(engine::Primitives::Cube(), {0, 1.5f, 0});
  box.isStatic = true;
  frame.meshes.push_back(box);
  frame.staticVersion = 1;
  const glm::ivec2 right = ToPixel(*frame.view, {1.5f, 0, 0});
  const glm::ivec2 left = ToPixel(*frame.view, {-1.5f, 0, 0});
  // Which of the two spots are in shadow, from the last frame drawn.
  auto shaded = [&] {
    const int r = Pixel(right.x, right.y).r;
    const int l = Pixel(left.x, left.y).r;
    return glm::bvec2(l < r * 3 / 4, r < l * 3 / 4);
  };
  const glm::bvec2 onLeft(true, false);
  const glm::bvec2 onRight(false, true);

  Draw(frame);
  EXPECT_TRUE(Stats().staticShadowsDrawn);
  EXPECT_EQ(shaded(), onRight);
  Draw(frame);
  EXPECT_FALSE(Stats().staticShadowsDrawn) << "nothing static changed";
  EXPECT_EQ(shaded(), onRight) << "the kept map still shadows";

  // Moved, and the version says so: redrawn where it was and where it is.
  frame.meshes[1].model = glm::translate(glm::mat4(1.0f), {-3, 1.5f, 0});
  frame.staticVersion = 2;
  Draw(frame);
  EXPECT_TRUE(Stats().staticShadowsDrawn);
  EXPECT_EQ(shaded(), onLeft);

  // A moving box follows every frame, and leaves no shadow behind.
  frame.meshes[1].isStatic = false;
  frame.meshes[1].model = box.model;
  frame.staticVersion = 3;
  Draw(frame);
  EXPECT_EQ(shaded(), onRight);
  frame.meshes[1].model = glm::translate(glm::mat4(1.0f), {-3, 1.5f, 0});
  Draw(frame);
  EXPECT_FALSE(Stats().staticShadowsDrawn);
  EXPECT_EQ(shaded(), onLeft);
}

TEST_F(GlesRenderTest, OutlineShowsItsColourJustOutsideTheMesh) {
  engine::RenderFrame frame = Frame();
  frame.view = View({0, 0, 0}, {0, 0, 1});
  frame.light.shadows = false;
  frame.meshes.push_back(Instance(engine::Primitives::Cube(), {0, 0, 3}));
  // The cube's right edge is at x = 0.5; a rim 0.2 wide covers x = 0.6.
  const glm::ivec2 rim = ToPixel(*frame.view, {0.6f, 0, 2.5f});
  Draw(frame);
  EXPECT_EQ(Pixel(rim.x, rim.y), glm::ivec4(0, 0, 255, 255)) << "clear colour without outline";

  frame.outlines.push_back({engine::Primitives::Cube(), frame.meshes[0].model, {1, 1, 0, 1}, 0.2f});
  Draw(frame);
  EXPECT_EQ(Pixel(rim.x, rim.y), glm::ivec4(255, 255, 0, 255));
  const glm::ivec4 centre = Pixel(kSize / 2, kSize / 2);
  EXPECT_NE(centre, glm::ivec4(255, 255, 0, 255)) << "the mesh covers its own outline";
}

namespace {

// A quad from (x0, y0) to (x1, y1) in screen pixels, the image's bottom-left corner at (x0, y0).
engine::UiBatch Quad(glm::vec2 from, glm::vec2 to, glm::vec4 color) {
  engine::UiBatch batch;
  batch.vertices = {{{from.x, from.y, 0}, {0, 0}, color},
                    {{to.x, from.y, 0}, {1, 0}, color},
                    {{to.x, to.y, 0}, {1, 1}, color},
                    {{from.x, to.y, 0}, {0, 1}, color}};
  batch.indices = {0, 1, 2, 0, 2, 3};
  return batch;
}

}  // namespace

TEST_F(GlesRenderTest, ScreenSpaceQuadCoversExactlyThePixelsItNames) {
  engine::RenderFrame frame = Frame();
  frame.ui.push_back(Quad({8, 40}, {24, 56}, {0, 1, 0, 1}));
  Draw(frame);

  const glm::ivec4 green{0, 255, 0, 255};
  const glm::ivec4 black{0, 0, 0, 255};
  EXPECT_EQ(Pixel(8, 40), green);
  EXPECT_EQ(Pixel(23, 55), green);
  EXPECT_EQ(Pixel(7, 40), black);
  EXPECT_EQ(Pixel(24, 40), black);
  EXPECT_EQ(Pixel(8, 39), black);
  EXPECT_EQ(Pixel(8, 56), black);

  // Clipped to its left half; half-transparent white over black.
  frame.ui[0].clip = glm::vec4(8, 40, 8, 16);
  frame.ui[0].vertices[0].color = frame.ui[0].vertices[1].color = frame.ui[0].vertices[2].color =
      frame.ui[0].vertices[3].color = {1, 1, 1, 0.5f};
  Draw(frame);
  EXPECT_NEAR(Pixel(12, 48).r, 128, 2);
  EXPECT_EQ(Pixel(20, 48), black);
}

TEST_F(GlesRenderTest, PixelImagesShowBottomRowAtVZeroAndUploadAgainOnNewVersion) {
  // Rows from the top: red over blue.
  auto image = std::make_shared<engine::PixelImage>();
  image->size = {1, 2};
  image->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  image->version = 1;
  engine::RenderFrame frame = Frame();
  frame.ui.push_back(Quad({0, 0}, {64, 64}, {1, 1, 1, 1}));
  frame.ui[0].texture.pixels = image;
  Draw(frame);
  EXPECT_EQ(Pixel(32, 2), glm::ivec4(0, 0, 255, 255));
  EXPECT_EQ(Pixel(32, 61), glm::ivec4(255, 0, 0, 255));

  image->rgba = {0, 255, 0, 255, 0, 255, 0, 255};
  Draw(frame);
  EXPECT_EQ(Pixel(32, 61), glm::ivec4(255, 0, 0, 255)) << "same version: no upload";
  ++image->version;
  Draw(frame);
  EXPECT_EQ(Pixel(32, 61), glm::ivec4(0, 255, 0, 255));
}

TEST_F(GlesRenderTest, InstancesOfOneMeshAndTextureShareTheirDrawCalls) {
  auto red = std::make_shared<engine::PixelImage>(engine::PixelImage{{1, 1}, {255, 0, 0, 255}, 1});
  auto blue = std::make_shared<engine::PixelImage>(engine::PixelImage{{1, 1}, {0, 0, 255, 255}, 1});
  // Side by side in front of the camera, or (at depth -5) behind it.
  auto stack = [](engine::RenderFrame& frame, std::shared_ptr<const engine::Mesh> mesh, int count,
                  std::shared_ptr<const engine::PixelImage> texture = nullptr, float depth = 5) {
    for (int i = 0; i < count; ++i) {
      frame.meshes.push_back(
          Instance(mesh, {0.01f * static_cast<float>(i), 2, depth}, glm::vec3(0.5f)));
      frame.meshes.back().texture.pixels = texture;
    }
  };
  const int cube = static_cast<int>(engine::Primitives::Cube()->indices.size() / 3);
  const int sphere = static_cast<int>(engine::Primitives::Sphere()->indices.size() / 3);
  struct Case {
    const char* name;
    std::function<void(engine::RenderFrame&)> fill;
    bool shadows;
    int drawCalls;
    int triangles;
  };
  const Case cases[] = {
      {"one mesh", [&](auto& f) { stack(f, engine::Primitives::Cube(), 200); }, false, 1,
       200 * cube},
      {"two meshes, interleaved",
       [&](auto& f) {
         stack(f, engine::Primitives::Cube(), 3);
         stack(f, engine::Primitives::Sphere(), 2);
         stack(f, engine::Primitives::Cube(), 3);
       },
       false, 2, 6 * cube + 2 * sphere},
      {"one mesh, two textures",
       [&](auto& f) {
         stack(f, engine::Primitives::Cube(), 4, red);
         stack(f, engine::Primitives::Cube(), 4, blue);
       },
       false, 2, 8 * cube},
      {"one mesh, with and without a texture",
       [&](auto& f) {
         stack(f, engine::Primitives::Cube(), 4, red);
         stack(f, engine::Primitives::Cube(), 4);
       },
       false, 2, 8 * cube},
      // The shadow map groups by mesh alone.
      {"with shadows",
       [&](auto& f) {
         stack(f, engine::Primitives::Cube(), 4, red);
         stack(f, engine::Primitives::Cube(), 4, blue);
       },
       true, 3, 16 * cube},
      // Out of view nothing is lit, though it still throws its shadow.
      {"behind the camera", [&](auto& f) { stack(f, engine::Primitives::Cube(), 4, nullptr, -5); },
       false, 0, 0},
      {"behind the camera, with shadows",
       [&](auto& f) { stack(f, engine::Primitives::Cube(), 4, nullptr, -5); }, true, 1, 4 * cube},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RenderFrame frame = Frame();
    frame.view = View({0, 2, 0}, {0, 2, 5});
    frame.light.shadows = c.shadows;
    c.fill(frame);
    backend_->Draw(frame);
    EXPECT_EQ(Stats().drawCalls, c.drawCalls);
    EXPECT_EQ(Stats().triangles, c.triangles);
  }
}

TEST_F(GlesRenderTest, WorldGeometryBlendsBehindOrOverTheWorldAsAsked) {
  auto wall = [](glm::vec4 color, engine::BlendMode blend, bool depthTest) {
    engine::WorldGeometry geometry;
    for (glm::vec2 corner :
         {glm::vec2(-4, -4), glm::vec2(4, -4), glm::vec2(4, 4), glm::vec2(-4, 4)})
      geometry.vertices.push_back({{corner.x, corner.y, 5.0f}, {0, 0, -1}, {0, 0}, color});
    geometry.indices = {0, 1, 2, 0, 2, 3};
    geometry.blend = blend;
    geometry.depthTest = depthTest;
    return geometry;
  };
  struct Case {
    const char* name;
    std::vector<engine::WorldGeometry> world;
    glm::ivec4 corner;
    bool coversCube;
  };
  const glm::vec4 halfRed{1, 0, 0, 0.5f};
  const Case cases[] = {
      {"alpha, behind the cube",
       {wall(halfRed, engine::BlendMode::Alpha, true)},
       {128, 0, 128, 255},
       false},
      {"additive", {wall(halfRed, engine::BlendMode::Additive, true)}, {128, 0, 255, 255}, false},
      {"without depth test",
       {wall({0, 1, 0, 1}, engine::BlendMode::Alpha, false)},
       {0, 255, 0, 255},
       true},
      // Neither writes depth, so the second still lands over the first.
      {"in submission order",
       {wall({0, 1, 0, 1}, engine::BlendMode::Alpha, true),
        wall(halfRed, engine::BlendMode::Alpha, true)},
       {128, 128, 0, 255},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RenderFrame frame = Frame();
    frame.view = View({0, 0, 0}, {0, 0, 1});
    frame.light.direction = {0, 0, 1};
    frame.light.shadows = false;
    frame.meshes.push_back(Instance(engine::Primitives::Cube(), {0, 0, 3}));
    frame.world = c.world;
    Draw(frame);
    const glm::ivec4 corner = Pixel(1, 1);
    for (int channel = 0; channel < 4; ++channel)
      EXPECT_NEAR(corner[channel], c.corner[channel], 2);
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2) == glm::ivec4(255, 255, 255, 255), !c.coversCube);
  }
}

TEST_F(GlesRenderTest, ImageFilesAreDecodedOnceAndBrokenOnesDrawWhiteWithOneErrorLine) {
  AssetTestFolder folder;
  // Two rows from the top: red over blue, as in the file.
  const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
  folder.Write("textures/flag.png", "");
  stbi_write_png((folder.Root() / "textures/flag.png").string().c_str(), 1, 2, 4, pixels, 4);
  engine::AssetDatabase assets(folder.Root());
  const auto flag = assets.Load<engine::Texture>("flag");
  ASSERT_NE(flag, nullptr);
  // An asset whose file has gone bad since its header was read.
  folder.Write("textures/torn.png", "");
  const auto torn = std::make_shared<engine::Texture>("torn", glm::ivec2(4, 4),
                                                      folder.Root() / "textures/torn.png");

  LogCapture log;
  engine::RenderFrame frame = Frame();
  frame.ui.push_back(Quad({0, 0}, {64, 64}, {1, 1, 1, 1}));
  frame.ui[0].texture.asset = flag;
  Draw(frame);
  EXPECT_EQ(Pixel(32, 2), glm::ivec4(0, 0, 255, 255));
  EXPECT_EQ(Pixel(32, 61), glm::ivec4(255, 0, 0, 255));

  frame.ui[0].texture.asset = torn;
  Draw(frame);
  Draw(frame);
  EXPECT_EQ(Pixel(32, 32), glm::ivec4(255, 255, 255, 255));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].text.find("torn.png: cannot be drawn"), std::string::npos)
      << log.lines[0].text;
}

TEST_F(GlesRenderTest, WorldSpaceInterfaceIsDrawnWithTheViewBehindNearerMeshes) {
  engine::RenderFrame frame = Frame();
  frame.view = View({0, 0, 0}, {0, 0, 1});
  frame.light.direction = {0, 0, 1};
  frame.light.shadows = false;
  frame.meshes.push_back(Instance(engine::Primitives::Cube(), {0, 0, 3}));
  // A panel in world units behind the cube, filling the view; pixel coordinates would put it
  // far off screen.
  engine::UiBatch panel = Quad({-4, -4}, {4, 4}, {0, 1, 0, 1});
  for (engine::UiVertex& v : panel.vertices) v.position.z = 5.0f;
  panel.worldSpace = true;
  frame.ui.push_back(panel);
  Draw(frame);
  EXPECT_EQ(Pixel(1, 1), glm::ivec4(0, 255, 0, 255));
  EXPECT_EQ(Pixel(kSize / 2, kSize / 2), glm::ivec4(255, 255, 255, 255));
}
