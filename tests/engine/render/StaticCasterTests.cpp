/*
 * Steps a scene of cube renderers and reads the last gathered frame to see when a mesh counts as
 * static and when the frame's static version changes. The fixture installs a backend that asks for
 * frames but draws nothing, so the results come from stepping alone. The tests count steps against
 * the settle constants of MeshRenderer, so an extra Step in a helper would shift what they
 * measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "support/SceneFixture.h"

namespace {

// Gathers every frame, as the GLES backend does, so that renderers submit.
class GatheringBackend final : public engine::RenderBackend {
 public:
  bool WantsFrames() const override { return true; }
  void Draw(const engine::RenderFrame&) override {}
  engine::RenderStats LastStats() const override { return {}; }
  bool ReadPixels(engine::PixelImage&) override { return false; }
};

class StaticCasterTest : public SceneFixture {
 protected:
  // The backend goes in before a test loads its cubes, so their first step is already gathered;
  // the render system takes ownership of it.
  StaticCasterTest() {
    Engine().Service<engine::RenderSystem>().SetBackend(std::make_unique<GatheringBackend>());
  }
  engine::SceneObject& Cube(const char* name) {
    return Load(std::string(R"({"name": ")") + name +
                R"(", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cube"}}]})");
  }
  const engine::RenderFrame& Frame() const {
    return Engine().Service<engine::RenderSystem>().LastFrame();
  }
  // The index is the place in the frame's mesh list, not an object's identity, and at() throws
  // when the list is shorter.
  bool IsStatic(size_t index) const { return Frame().meshes.at(index).isStatic; }
  uint64_t Version() const { return Frame().staticVersion; }
  long StaticCount() const {
    return std::count_if(Frame().meshes.begin(), Frame().meshes.end(),
                         [](const engine::MeshInstance& m) { return m.isStatic; });
  }
};

TEST_F(StaticCasterTest, ARendererStandingStillBecomesStaticAndEachChangeMovesTheVersionOn) {
  engine::SceneObject& a = Cube("A");
  Cube("B");
  // One step short of the limit, so that the single Step below is the one that tips both cubes
  // over.
  Step(static_cast<int>(engine::MeshRenderer::kSettleFrames) - 1);
  EXPECT_FALSE(IsStatic(0)) << "not yet settled";
  const uint64_t moving = Version();
  Step();
  ASSERT_TRUE(IsStatic(0));
  ASSERT_TRUE(IsStatic(1));
  const uint64_t settled = Version();
  EXPECT_NE(settled, moving) << "joining the static set changes it";
  Step(5);
  EXPECT_EQ(Version(), settled) << "standing still changes nothing";

  // A transform set to where it already was is no move.
  a.GetTransform().SetPosition(a.GetTransform().Position());
  Step();
  EXPECT_TRUE(IsStatic(0));
  EXPECT_EQ(Version(), settled);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"moved",
       [&] {
         a.GetTransform().SetPosition({1, 0, 0});
       }},
      {"mesh changed",
       [&] {
         auto& renderer = *a.GetComponent<engine::MeshRenderer>();
         renderer.SetMesh(engine::Primitives::Sphere());
       }},
      {"stopped casting", [&] { a.GetComponent<engine::MeshRenderer>()->SetCastShadows(false); }},
      {"disabled", [&] { a.SetActive(false); }},
  };
  // The cases build on each other: the new position and the sphere mesh stay, while activity and
  // shadow casting are put back first. The extra step below takes in that reset before the full
  // resettle count runs.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    a.SetActive(true);
    a.GetComponent<engine::MeshRenderer>()->SetCastShadows(true);
    // Long enough for a renderer that has moved once before.
    Step(static_cast<int>(engine::MeshRenderer::kResettleFrames) + 1);
    ASSERT_EQ(Frame().meshes.size(), 2u);
    ASSERT_TRUE(IsStatic(0) && IsStatic(1));
    const uint64_t before = Version();
    change.make();
    Step();
    EXPECT_NE(Version(), before);
    // Counting avoids relying on an index, since a disabled renderer may no longer hold a place in
    // the list.
    EXPECT_EQ(StaticCount(), 1) << "the other stays static";
  }
}

TEST_F(StaticCasterTest, ARendererThatMovedAfterSettlingTakesLongerToSettleAgain) {
  engine::SceneObject& a = Cube("A");
  Step(static_cast<int>(engine::MeshRenderer::kSettleFrames));
  ASSERT_TRUE(IsStatic(0));
  a.GetTransform().SetPosition({0, 1, 0});
  Step();
  EXPECT_FALSE(IsStatic(0));
  Step(static_cast<int>(engine::MeshRenderer::kSettleFrames));
  EXPECT_FALSE(IsStatic(0)) << "a character pausing is not scenery";
  // Together with the steps above this makes kResettleFrames since the frame that saw the move;
  // the subtraction relies on that constant being the larger one.
  Step(static_cast<int>(engine::MeshRenderer::kResettleFrames -
                        engine::MeshRenderer::kSettleFrames));
  EXPECT_TRUE(IsStatic(0));
}

}  // namespace
