#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Silhouette.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

// The character behind a tree, drawn by the GLES backend at a phone's size: its see-through
// shape shows over the tree, and where nothing hides it the character is drawn as ever.
class SilhouetteShotTest : public FlowScene {
 protected:
  static constexpr glm::ivec2 kScreen{540, 960};

  glm::ivec3 DrawnAt(glm::vec3 world, const std::string& name) {
    Step(1);
    EXPECT_TRUE(shot_.Read(name));
    const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return shot_.Pixel({static_cast<int>(screen.x), static_cast<int>(screen.y)});
  }
  void ShowSilhouette(bool on) {
    auto* silhouette = Find("Player")->GetComponentInChildren<engine::Silhouette>();
    ASSERT_NE(silhouette, nullptr) << "the character has no silhouette";
    silhouette->SetEnabled(on);
  }

  OffscreenShot shot_;
};

TEST_F(SilhouetteShotTest, TheCharacterShowsThroughATreeAndIsUnchangedInTheOpen) {
  std::string error;
  ASSERT_TRUE(shot_.Open(kScreen, error)) << error;
  engine::SceneObject& player = LoadIsland("Archipelago");
  shot_.Draw();
  const glm::vec3 body = player.GetTransform().Position() + glm::vec3(0.0f, 1.05f, 0.0f);
  // The cap hides part of the head: the character's own parts never show through each other.
  const glm::vec3 head = body + glm::vec3(0.0f, 0.75f, 0.0f);

  const glm::ivec3 open = DrawnAt(body, "silhouette-open");
  const glm::ivec3 openHead = DrawnAt(head, "silhouette-open");
  ShowSilhouette(false);
  EXPECT_EQ(DrawnAt(body, "silhouette-open-off"), open) << "nothing hides it: drawn as ever";
  EXPECT_EQ(DrawnAt(head, "silhouette-open-off"), openHead);
  ShowSilhouette(true);

  // A tree on the line from the camera to the chest, its crown about where the line passes.
  const glm::vec3 camera = engine::Camera::Main()->GetTransform().Position();
  const float crown = 2.2f;
  const glm::vec3 onLine = body + (camera - body) * ((crown - body.y) / (camera.y - body.y));
  engine::SceneObject* tree = Engine().Service<engine::Templates>().Instantiate("Tree");
  ASSERT_NE(tree, nullptr);
  tree->GetTransform().SetPosition({onLine.x, 0.0f, onLine.z});

  const glm::ivec3 shown = DrawnAt(body, "silhouette-behind-tree");
  ShowSilhouette(false);
  const glm::ivec3 hidden = DrawnAt(body, "silhouette-behind-tree-off");
  EXPECT_NE(hidden, open) << "the tree hides the chest";
  EXPECT_GT(shown.b - hidden.b, 30) << "the silhouette's blue over the tree";
}

}  // namespace
