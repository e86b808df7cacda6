#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

// The chain drawn at a phone's size: the fireworks of a finished island and the end of the last
// bridge, where the chain stops for now.
class ChainEndScreenshotTest : public FlowScene {
 protected:
  static constexpr glm::ivec2 kScreen{540, 960};

  void Load() {
    std::string error;
    ASSERT_TRUE(shot_.Open(kScreen, error)) << error;
    Start();
    Step(kLoadedFrames);
    ASSERT_TRUE(Shown("MainScreen"));
    shot_.Draw();
  }
  // The first object of that name below the root, depth first.
  static engine::SceneObject* Below(engine::SceneObject& root, std::string_view name) {
    for (const engine::Transform* child : root.GetTransform().Children()) {
      engine::SceneObject& object = child->GetSceneObject();
      if (object.Name() == name) return &object;
      if (engine::SceneObject* found = Below(object, name)) return found;
    }
    return nullptr;
  }
  engine::SceneObject& OnFar(std::string_view name) {
    engine::SceneObject* found = Below(*Find("Far"), name);
    if (!found) throw LoadFailed("the far island has no " + std::string(name));
    return *found;
  }
  static bool OnScreen(glm::vec3 world) {
    const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(world);
    return at.z > 0.0f && at.x > 0.0f && at.x < kScreen.x && at.y > 0.0f && at.y < kScreen.y;
  }

  OffscreenShot shot_;
};

TEST_F(ChainEndScreenshotTest, FireworksBurstInSeveralColours) {
  Load();
  // Beside the hut, where the shore is finished.
  Find("Player")->GetTransform().SetPosition({8.0f, 0.1f, -3.0f});
  Step(5);
  engine::SceneObject& fireworks = *Find("Fireworks");
  auto* root = fireworks.GetComponent<engine::ParticleSystem>();
  const std::vector<engine::ParticleSystem*> shells =
      fireworks.GetComponentsInChildren<engine::ParticleSystem>();
  std::vector<bool> wentOff(shells.size(), false);
  root->Play();
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    for (size_t i = 0; i < shells.size(); ++i)
      if (shells[i]->ParticleCount() > 0) wentOff[i] = true;
    if (frame == 55) {
      ASSERT_TRUE(shot_.Read("fireworks"));
    }
  }
  for (size_t i = 0; i < shells.size(); ++i) {
    SCOPED_TRACE(shells[i]->GetSceneObject().Name());
    EXPECT_TRUE(wentOff[i]) << "every shell goes off with the first";
    if (shells[i] != root) {
      EXPECT_FALSE(shells[i]->StartColor() == root->StartColor()) << "in a colour of its own";
    }
  }
  EXPECT_GE(shells.size(), 4u) << "several shells";
}

TEST_F(ChainEndScreenshotTest, TheLastBridgeEndsAtAGateUnderTheComingSoonSign) {
  Load();
  // The far island risen and its bridge out, as the grove's completion leaves them.
  Find("Far")->GetComponent<engine::Animator>()->SetInteger("State", 2);
  OnFar("Bridge").GetComponent<engine::Animator>()->SetInteger("State", 1);
  Step(10);
  // At the end of the bridge, against what closes the way.
  Find("Player")->GetTransform().SetPosition({50.4f, 0.2f, 0.0f});
  Step(20);
  EXPECT_TRUE(OnScreen(OnFar("Sign").GetTransform().Position())) << "the sign is in view";
  EXPECT_TRUE(OnScreen(OnFar("Gate").GetTransform().Position() + glm::vec3(0, 1, 0)))
      << "the gate is in view";
  Step(1);
  ASSERT_TRUE(shot_.Read("chain-end"));
}

}  // namespace
