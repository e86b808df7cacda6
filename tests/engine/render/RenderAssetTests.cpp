/*
 * Follows render assets from JSON files to the frame that is drawn. The prop tests load meshes
 * through an AssetDatabase and check how parts are merged, which names win and what bad files
 * report. The MeshRenderer tests load scene objects against a temporary asset root, build frames
 * and check that materials, property blocks and outlines arrive in them. Several checks compare
 * pointers, because sharing one loaded asset between users is part of what is tested.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/AssetTestFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/render/PropertyId.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

// For a mesh without vertices this returns the starting value of 1e9, so callers check that there
// are some where it matters.
glm::vec3 Low(const engine::Mesh& mesh) {
  glm::vec3 low{1e9f};
  for (const engine::Vertex& v : mesh.vertices) low = glm::min(low, v.position);
  return low;
}

glm::vec3 High(const engine::Mesh& mesh) {
  glm::vec3 high{-1e9f};
  for (const engine::Vertex& v : mesh.vertices) high = glm::max(high, v.position);
  return high;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f);
}

}  // namespace

TEST(PropMeshTest, ContentPropsMergeTheirPartsIntoOneColouredMesh) {
  // Reads the project's own assets, so editing the Tree or Rock prop can break this test.
  engine::AssetDatabase assets(SALTMERE_SOURCE_ASSETS);
  for (const char* name : {"Tree", "Rock"}) {
    SCOPED_TRACE(name);
    const auto mesh = assets.Load<engine::Mesh>(name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh, assets.Load<engine::Mesh>(name)) << "cached, so it batches";
    EXPECT_NEAR(Low(*mesh).y, 0.0f, 0.05f) << "stands on its origin";
    ASSERT_FALSE(mesh->vertices.empty());
    // Parts keep their own colours: more than one among the vertices.
    const glm::vec4 first = mesh->vertices.front().color;
    // Comparing with the first vertex is enough: if none differs from it, the whole mesh has one
    // colour.
    EXPECT_TRUE(std::any_of(mesh->vertices.begin(), mesh->vertices.end(),
                            [&](const engine::Vertex& v) { return v.color != first; }));
  }
  const auto tree = assets.Load<engine::Mesh>("Tree");
  // Merging appends the vertices of each part without welding any, so the total is the plain sum:
  // one cylinder and three cones.
  EXPECT_EQ(tree->vertices.size(), engine::Primitives::Cylinder()->vertices.size() +
                                       3 * engine::Primitives::Cone()->vertices.size());
}

TEST(PropMeshTest, PartsArePlacedRotatedScaledAndColoured) {
  AssetTestFolder folder;
  folder.Write("meshes/Block.json", R"({"parts": [
    {"mesh": "Cube", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [4, 1, 2],
     "color": [0.5, 0.25, 1, 1]},
    {"mesh": "Cube", "position": [-5, 0, 0], "scale": [-1, 1, 1]}]})");
  engine::AssetDatabase assets(folder.Root());
  const auto mesh = assets.Load<engine::Mesh>("Block");
  ASSERT_NE(mesh, nullptr);
  const size_t cube = engine::Primitives::Cube()->vertices.size();
  ASSERT_EQ(mesh->vertices.size(), 2 * cube);

  engine::Mesh first;
  // Parts are merged in file order, so the first cube's worth of vertices belongs to the first
  // part. Only vertices are copied, as the bounds and colour need no indices.
  first.vertices.assign(mesh->vertices.begin(), mesh->vertices.begin() + cube);
  // Scaled 4 along x, then turned a quarter about y: x becomes depth.
  ExpectNear(Low(first), {0.0f, 1.5f, 1.0f});
  // The half size 0.5 scaled by (4, 1, 2) is (2, 0.5, 1). The quarter turn swaps x and z to (1,
  // 0.5, 2), and around (1, 2, 3) that spans (0, 1.5, 1) to (2, 2.5, 5).
  ExpectNear(High(first), {2.0f, 2.5f, 5.0f});
  EXPECT_EQ(first.vertices[0].color, glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));

  // The mirrored part still winds outwards, normals unit length.
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    const engine::Vertex& a = mesh->vertices[mesh->indices[i]];
    const engine::Vertex& b = mesh->vertices[mesh->indices[i + 1]];
    const engine::Vertex& c = mesh->vertices[mesh->indices[i + 2]];
    const glm::vec3 wound = glm::cross(b.position - a.position, c.position - a.position);
    // A scale of -1 on one axis reverses the winding of every triangle, so the merge has to turn
    // it back. The loop runs over both parts, which also covers the unmirrored one.
    ASSERT_GT(glm::dot(wound, a.normal), 0.0f) << "triangle " << i / 3;
    ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
  }
}

TEST(PropMeshTest, PrimitiveNamesWinOverPropFiles) {
  AssetTestFolder folder;
  folder.Write("meshes/Cube.json", R"({"parts": [{"mesh": "Sphere"}]})");
  engine::AssetDatabase assets(folder.Root());
  // The file of the same name describes a sphere, so getting the shared cube proves that the file
  // was passed over.
  EXPECT_EQ(assets.Load<engine::Mesh>("Cube"), engine::Primitives::Cube());
  // No file exists for Capsule; the primitive alone makes the name known.
  EXPECT_TRUE(assets.Exists<engine::Mesh>("Capsule"));
}

TEST(PropMeshTest, BadPropsAreOneLineNamingFileAndField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Each text breaks one rule, and the message must lead to the exact spot, with list positions
  // counted from 0. The Tree case shows that parts are built from primitives, not from other
  // props.
  const Case cases[] = {
      {R"({"parts": [{"mesh": "Cube"})", "malformed JSON"},
      {R"([{"mesh": "Cube"}])", "expected an object"},
      {R"({})", "parts: missing"},
      {R"({"parts": []})", "parts: expected a list"},
      {R"({"parts": [{"mesh": "Cube"}], "scale": 2})", "scale: not a prop field"},
      {R"({"parts": [{"mesh": "Cube"}, {"mesh": "Tree"}]})", "parts[1].mesh: no primitive named"},
      {R"({"parts": [{"position": [0, 1, 0]}]})", "parts[0].mesh: missing"},
      {R"({"parts": [{"mesh": "Cube", "scale": "big"}]})", "parts[0].scale:"},
      {R"({"parts": [{"mesh": "Cube", "rotation": [0, 1]}]})", "parts[0].rotation:"},
      {R"({"parts": [{"mesh": "Cube", "color": [2, 0, 0]}]})", "parts[0].color:"},
      {R"({"parts": [{"mesh": "Cube", "colour": [1, 0, 0]}]})", "parts[0].colour: not a part"},
      {R"({"parts": [7]})", "parts[0]: expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AssetTestFolder folder;
    folder.Write("meshes/Bad.json", c.text);
    // A new folder and database for each case keep a result loaded earlier from answering for the
    // same name "Bad".
    engine::AssetDatabase assets(folder.Root());
    // The capture has to exist before the load, or the message would be missed.
    LogCapture log;
    EXPECT_EQ(assets.Load<engine::Mesh>("Bad"), nullptr);
    // Exactly one line: a bad prop must not set off a chain of follow-up errors.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("meshes/Bad.json: "), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(c.field), std::string::npos) << log.lines[0].text;
  }
}

// Renderers in a scene whose asset root has a red material with a texture.
class MeshRendererTest : public SceneFixture {
 protected:
  MeshRendererTest() {
    const std::vector<unsigned char> pixel{10, 20, 30, 255};
    const std::filesystem::path png = folder_.Root() / "textures" / "bark.png";
    // Writing an empty file first makes sure the textures folder is there, since stbi_write_png
    // opens the path but creates no folders. The image then replaces the empty file.
    folder_.Write("textures/bark.png", "");
    stbi_write_png(png.string().c_str(), 1, 1, 4, pixel.data(), 4);
    folder_.Write("materials/Red.json", R"({"color": [1, 0, 0, 1], "texture": "bark"})");
    folder_.Write("materials/Plain.json", R"({})");
    // The root is switched once the files are in place, and tests may still add more to the folder
    // before loading them by name.
    Assets().SetRoot(folder_.Root());
  }

  // Builds the frame anew on each call, so changes made to components since the last call show up
  // in the result.
  const engine::RenderFrame& Frame() {
    return Engine().Service<engine::RenderSystem>().BuildFrame();
  }

  // Holds the asset root for the whole test, since assets are read from it whenever a test first
  // loads them.
  AssetTestFolder folder_;
};

TEST_F(MeshRendererTest, MaterialColourAndTextureReachTheFrameUnlessTheBlockOverridesThem) {
  Load(R"({"name": "A", "components": [
    {"type": "MeshRenderer", "fields": {"mesh": "Cube", "material": "Red"}}]})");
  engine::SceneObject& b = Load(R"({"name": "B", "components": [
    {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": "Red", "castShadows": false}}]})");
  Load(R"({"name": "C", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cube"}}]})");

  const auto bark = Assets().Load<engine::Texture>("bark");
  ASSERT_NE(bark, nullptr);
  const engine::RenderFrame& frame = Frame();
  // Meshes appear in the order the objects were loaded, so indices 0, 1 and 2 stand for A, B and C
  // below.
  ASSERT_EQ(frame.meshes.size(), 3u);
  EXPECT_EQ(frame.meshes[0].mesh, engine::Primitives::Cube());
  EXPECT_EQ(frame.meshes[0].color, glm::vec4(1, 0, 0, 1));
  // The same pointer, not just equal pixels: the material's texture and a direct load share one
  // asset.
  EXPECT_EQ(frame.meshes[0].texture.asset, bark);
  EXPECT_TRUE(frame.meshes[0].castShadows);
  EXPECT_FALSE(frame.meshes[1].castShadows);
  EXPECT_EQ(frame.meshes[2].color, glm::vec4(1)) << "no material: white";
  EXPECT_TRUE(frame.meshes[2].texture.Empty());

  auto* renderer = b.GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer->SharedMaterial(),
            Find("A")->GetComponent<engine::MeshRenderer>()->SharedMaterial())
      << "one material for every user";
  engine::MaterialPropertyBlock block;
  // The block is a local object: it is filled from the renderer, edited, and takes effect only
  // when handed back through SetPropertyBlock.
  renderer->GetPropertyBlock(block);
  block.SetColor(engine::PropertyId::FromName("_Color"), {0, 1, 0, 0.5f});
  // A null texture is an override in its own right. It hides the material's bark texture instead
  // of falling back to it.
  block.SetTexture(engine::PropertyId::FromName("_MainTex"), nullptr);
  renderer->SetPropertyBlock(block);

  const engine::RenderFrame& overridden = Frame();
  EXPECT_EQ(overridden.meshes[1].color, glm::vec4(0, 1, 0, 0.5f));
  EXPECT_TRUE(overridden.meshes[1].texture.Empty()) << "an empty texture override shows none";
  // Both renderers share one material, so this would fail if the override had been written into
  // the material.
  EXPECT_EQ(overridden.meshes[0].color, glm::vec4(1, 0, 0, 1)) << "the other keeps the material's";
}

TEST_F(MeshRendererTest, BadMaterialsAndMeshesFailTheTemplateNamingTheField) {
  folder_.Write("materials/BadColor.json", R"({"color": "reddish"})");
  folder_.Write("materials/NoTexture.json", R"({"texture": "missing"})");
  folder_.Write("materials/Shiny.json", R"({"shine": 1})");
  struct Case {
    const char* fields;
    const char* message;
  };
  // The first two name assets that do not exist; the others exist but fail while loading, so the
  // message must carry the reason up from the material file.
  const Case cases[] = {
      {R"({"mesh": "Teapot"})", "no mesh named \"Teapot\""},
      {R"({"material": "Gold"})", "no material named \"Gold\""},
      {R"({"material": "BadColor"})", "material \"BadColor\" cannot be loaded: color:"},
      {R"({"material": "NoTexture"})", "texture: no texture named \"missing\""},
      {R"({"material": "Shiny"})", "shine: not a material field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The log is shared by all cases. Remembering its length makes sure the last line comes from
    // this load and not from an earlier case.
    const size_t before = Log().lines.size();
    const std::string text =
        std::string(R"({"name": "X", "components": [{"type": "MeshRenderer", "fields": )") +
        c.fields + "}]}";
    EXPECT_EQ(TryLoad(text), nullptr);
    ASSERT_GT(Log().lines.size(), before);
    EXPECT_NE(Log().lines.back().text.find(c.message), std::string::npos)
        << Log().lines.back().text;
  }
}

TEST_F(MeshRendererTest, OutlineFollowsItsMeshRendererWhileBothAreEnabled) {
  engine::SceneObject& crate = Load(R"({"name": "Crate", "transform": {"position": [1, 2, 3]},
    "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cube"}},
                   {"type": "Outline", "fields": {"color": [1, 1, 0, 1], "width": 0.1}}]})");
  Load(R"({"name": "Bare", "components": [{"type": "Outline"}]})");

  const engine::RenderFrame& frame = Frame();
  ASSERT_EQ(frame.outlines.size(), 1u) << "an outline without a mesh renderer draws nothing";
  EXPECT_EQ(frame.outlines[0].mesh, engine::Primitives::Cube());
  EXPECT_EQ(frame.outlines[0].color, glm::vec4(1, 1, 0, 1));
  EXPECT_FLOAT_EQ(frame.outlines[0].width, 0.1f);
  // glm matrices are stored by column, and column 3 holds the translation, so this compares the
  // outline's place with the object's position.
  EXPECT_EQ(glm::vec3(frame.outlines[0].model[3]), glm::vec3(1, 2, 3));

  crate.GetComponent<engine::Outline>()->SetEnabled(false);
  EXPECT_TRUE(Frame().outlines.empty());
  // The outline is switched on again before its renderer is switched off, so the second empty
  // result is due to the renderer alone.
  crate.GetComponent<engine::Outline>()->SetEnabled(true);
  crate.GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  EXPECT_TRUE(Frame().outlines.empty());
}
