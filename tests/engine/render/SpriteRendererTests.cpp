/*
 * Loads sprite objects from JSON into a scene and checks the quad they submit to the next built
 * frame: its corners, size, tint, texture and facing. The cases go through Shown to load one
 * renderer and through OnlyQuad to build a frame and read its single piece of world geometry.
 * Because OnlyQuad expects exactly one piece, a test may have just one visible sprite at a time.
 * The camera matters only to the facing test, which sets its position and angles itself.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EffectsFixture.h"

namespace {

using engine::SpriteRenderer;

class SpriteRendererTest : public EffectsFixture {
 protected:
  // Both arguments are pasted into the JSON unescaped, so each must be a complete JSON object;
  // "{}" leaves the transform at its defaults.
  SpriteRenderer& Shown(const std::string& fields, const std::string& transform = "{}") {
    return *Load(R"({"name": "Sprite", "transform": )" + transform + R"(,
                     "components": [{"type": "SpriteRenderer", "fields": )" +
                 fields + "}]}")
                .GetComponent<SpriteRenderer>();
  }
  // EXPECT is used since a function that returns a value cannot use ASSERT; with an empty frame,
  // at(0) then throws instead of reading past the end.
  const engine::WorldGeometry& OnlyQuad() {
    const engine::RenderFrame& frame = BuildFrame();
    EXPECT_EQ(frame.world.size(), 1u);
    EXPECT_EQ(frame.world.at(0).vertices.size(), 4u);
    return frame.world.at(0);
  }
};

TEST_F(SpriteRendererTest, QuadIsSizedBySpritePixelsOrTheSetSizeAndTinted) {
  struct Case {
    const char* fields;
    const char* transform;
    glm::vec2 size;
    const char* texture;
  };
  // TutorialTrail is 128 x 16 pixels, WhiteSquare 32 x 32.
  const Case cases[] = {
      {R"({"sprite": "TutorialTrail", "color": [1, 0.5, 0, 0.25]})",
       "{}",
       {1.28f, 0.16f},
       "TutorialTrail"},
      {R"({"sprite": "TutorialTrail", "size": [2, 3], "color": [1, 0.5, 0, 0.25]})",
       "{}",
       {2, 3},
       "TutorialTrail"},
      {R"({"color": [1, 0.5, 0, 0.25]})", "{}", {1, 1}, ""},
      {R"({"sprite": "WhiteSquare", "color": [1, 0.5, 0, 0.25]})",
       R"({"position": [1, 2, 10], "scale": [2, 3, 1]})",
       {0.64f, 0.96f},
       "WhiteSquare"},
  };
  // Sizes come from 100 pixels to a world unit, times the object's scale: WhiteSquare is 32 / 100
  // = 0.32 wide, and a scale of 2 by 3 gives 0.64 by 0.96. A set size replaces the pixel size, and
  // with neither the quad is 1 by 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    SpriteRenderer& sprite = Shown(c.fields, c.transform);
    const engine::WorldGeometry& quad = OnlyQuad();
    const glm::vec3 centre = sprite.GetTransform().Position();
    EXPECT_TRUE(NearPoint(QuadCentre(quad, 0), centre, 1e-5f));
    // Corners run from bottom left to bottom right, top right and top left, so 0 to 1 is the width
    // and 0 to 3 the height.
    EXPECT_TRUE(
        NearPoint(quad.vertices[1].position - quad.vertices[0].position, {c.size.x, 0, 0}, 1e-5f));
    EXPECT_TRUE(
        NearPoint(quad.vertices[3].position - quad.vertices[0].position, {0, c.size.y, 0}, 1e-5f));
    EXPECT_EQ(quad.vertices[2].color, glm::vec4(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(quad.vertices[2].uv, glm::vec2(1, 1)) << "top right";
    EXPECT_EQ(quad.texture.asset ? quad.texture.asset->Name() : "", c.texture);
    // The sprite has to be gone before the next case loads its own, or OnlyQuad would count two.
    Scene().Destroy(sprite.GetSceneObject());
    Step();
  }
}

TEST_F(SpriteRendererTest, ColourAndSpriteCanBeChangedWhileShown) {
  SpriteRenderer& sprite = Shown(R"({"sprite": "TutorialTrail"})", R"({"position": [0, 0, 5]})");
  sprite.SetColor({0, 1, 0, 1});
  sprite.SetSprite(Assets().Load<engine::Sprite>("WhiteSquare"));
  const engine::WorldGeometry& quad = OnlyQuad();
  EXPECT_EQ(quad.vertices[0].color, glm::vec4(0, 1, 0, 1));
  ASSERT_TRUE(quad.texture.asset);
  EXPECT_EQ(quad.texture.asset->Name(), "WhiteSquare");
  EXPECT_NEAR(glm::distance(quad.vertices[0].position, quad.vertices[1].position), 0.32f, 1e-5f)
      << "the size follows the new sprite";
}

TEST_F(SpriteRendererTest, BillboardsFaceTheCameraAndFlatSpritesKeepTheirObjectsTurn) {
  MainCamera().GetTransform().SetPosition({-3, 2, -2});
  MainCamera().GetTransform().SetEulerAngles({10, 25, 5});
  const engine::Transform& eye = MainCamera().GetTransform();
  // In front of the camera, turned half round so a flat sprite shows its back.
  const glm::vec3 ahead = eye.Position() + eye.Forward() * 8.0f;
  // The yaw of 205 is the camera's 25 plus a half turn.
  const std::string transform = "{\"position\": [" + std::to_string(ahead.x) + ", " +
                                std::to_string(ahead.y) + ", " + std::to_string(ahead.z) +
                                "], \"rotation\": [0, 205, 0]}";
  SpriteRenderer& sprite = Shown(R"({"size": [2, 1], "billboard": true})", transform);

  const engine::WorldGeometry& billboard = OnlyQuad();
  EXPECT_TRUE(FacesTheCamera(billboard));
  // The camera is also pitched and rolled, so its right and up differ from the world axes; a
  // billboard that copied only the yaw would fail here.
  EXPECT_TRUE(NearPoint(billboard.vertices[1].position - billboard.vertices[0].position,
                        eye.Right() * 2.0f, 1e-4f));
  EXPECT_TRUE(NearPoint(billboard.vertices[3].position - billboard.vertices[0].position,
                        eye.Up() * 1.0f, 1e-4f));

  sprite.SetBillboard(false);
  const engine::WorldGeometry& flat = OnlyQuad();
  EXPECT_FALSE(FacesTheCamera(flat)) << "seen from behind";
  EXPECT_TRUE(NearPoint(flat.vertices[1].position - flat.vertices[0].position,
                        sprite.GetTransform().Right() * 2.0f, 1e-4f));
  // With the camera's own rotation the flat quad lies parallel to the view and shows its front,
  // without being a billboard.
  sprite.GetTransform().SetRotation(eye.Rotation());
  EXPECT_TRUE(FacesTheCamera(OnlyQuad())) << "seen from the front";
}

}  // namespace
