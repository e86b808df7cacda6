#include <gtest/gtest.h>

#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSystem.h"
#include "support/SceneFixture.h"

namespace {

using InterfaceInFrameTest = SceneFixture;

// The render system knows nothing of the interface: the canvas brings the service that adds its
// batches to every frame, so a frame the renderer builds shows what the canvas holds.
TEST_F(InterfaceInFrameTest, TheRenderersFrameHoldsWhatACanvasShows) {
  engine::RenderSystem& renderer = Engine().Service<engine::RenderSystem>();
  EXPECT_TRUE(renderer.BuildFrame().ui.empty()) << "no canvas, nothing to draw";

  engine::SceneObject& canvas =
      Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "image", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
          {"type": "Image"}]}]})");
  EXPECT_EQ(renderer.BuildFrame().ui.size(), 1u);

  canvas.SetActive(false);
  EXPECT_TRUE(renderer.BuildFrame().ui.empty()) << "an inactive canvas draws nothing";
}

}  // namespace
