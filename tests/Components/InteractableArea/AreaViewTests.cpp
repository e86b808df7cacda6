/*
 * Tests two reactions to something entering a pad's trigger: a view that answers only to the
 * player, and a scaler that swells a sign for any collider. Walkers are moved by setting their
 * position, and physics needs a few frames afterwards to report the entry or exit. The scaler is
 * tested both by calling its trigger methods directly, for exact timing, and with a walker through
 * real physics.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Scripts/Components/InteractableArea/InteractableAreaViewBase.h"
#include "Scripts/Components/InteractableArea/TriggerObjectScaler.h"
#include "engine/physics/BoxCollider.h"
#include "support/GameFixture.h"

namespace {

// Counts what the player's comings and goings asked it to show.
class CountingView : public InteractableAreaViewBase {
 public:
  int shown = 0;
  int hidden = 0;

 protected:
  void SetActive() override { ++shown; }
  void SetInactive() override { ++hidden; }
};

class AreaViewTest : public GameFixture {
 protected:
  AreaViewTest() { Register<CountingView>("CountingView"); }

  // The collider sits on a child while the PlayerMediator is on the root, so a view has to look
  // above the collider it is handed to recognise the player.
  engine::SceneObject& Walker(const char* name, bool player) {
    // Walkers move, so their body counts against the pads' triggers.
    const std::string mark = player ? R"(, {"type": "PlayerMediator"})" : "";
    return Load(
        R"({"name": ")" + std::string(name) +
        R"(", "transform": {"position": [10, 0, 0]}, "components": [{"type": "Rigidbody"})" + mark +
        R"(], "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]})");
  }
  static void MoveTo(engine::SceneObject& walker, float x) {
    walker.GetTransform().SetPosition({x, 0, 0});
  }
};

TEST_F(AreaViewTest, AViewShowsWhileThePlayerStandsInItAndIgnoresOthers) {
  auto& view = *Load(R"({"name": "Pad", "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "CountingView"}]})")
                    .GetComponent<CountingView>();
  engine::SceneObject& crab = Walker("Crab", false);
  engine::SceneObject& hero = Walker("Hero", true);

  MoveTo(crab, 0);
  Step(3);
  EXPECT_EQ(view.shown, 0) << "not the player";
  // The crab is still on the pad here, so the view has to tell the two apart while both are
  // inside.
  MoveTo(hero, 0.2f);
  Step(3);
  EXPECT_EQ(view.shown, 1) << "a collider below the player's object";
  MoveTo(crab, 10);
  Step(3);
  EXPECT_EQ(view.hidden, 0) << "the crab left, the player is still there";
  MoveTo(hero, 10);
  Step(3);
  EXPECT_EQ(view.hidden, 1);
}

class TriggerObjectScalerTest : public AreaViewTest {
 protected:
  // The sign starts at 2 by 1 by 1, which shows that growth multiplies the scale it was given
  // instead of replacing it.
  TriggerObjectScalerTest() {
    engine::SceneObject& pad = Load(R"({"name": "Pad", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "TriggerObjectScaler", "fields": {"_scaleObject": {"ref": "sign"}}}],
      "children": [{"name": "Sign", "id": "sign", "transform": {"scale": [2, 1, 1]}}]})");
    scaler_ = pad.GetComponent<TriggerObjectScaler>();
    collider_ = pad.GetComponent<engine::BoxCollider>();
  }
  glm::vec3 SignScale() const { return Find("Sign")->GetTransform().LocalScale(); }
  // Frames of 5 ms.
  void Wait(int ms) { Step(ms / 5, 0.005f); }

  TriggerObjectScaler* scaler_ = nullptr;
  engine::BoxCollider* collider_ = nullptr;
};

TEST_F(TriggerObjectScalerTest, GrowsTo120PercentIn100MsAndShrinksBackAtTheSameRate) {
  struct Case {
    const char* what;
    bool inside;
    int ms;
    float factor;
  };
  // The cases share one scaler, each starting where the last ended. The factor changes by 0.1 in
  // 50 ms: from 1.2, 25 ms outside gives 1.15, and 25 ms inside brings it back to 1.2.
  const Case cases[] = {
      {"half way in", true, 50, 1.1f},   {"half way back", false, 50, 1.0f},
      {"no smaller", false, 50, 1.0f},   {"fully grown", true, 100, 1.2f},
      {"no larger", true, 100, 1.2f},    {"a quarter back", false, 25, 1.15f},
      {"growing again", true, 25, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Calling the handlers directly leaves out the frames physics would need, so the wait is the
    // growing time alone. The pad's own collider serves as the visitor.
    if (c.inside)
      scaler_->OnTriggerEnter(*collider_);
    else
      scaler_->OnTriggerExit(*collider_);
    Wait(c.ms);
    EXPECT_NEAR(SignScale().x, 2.0f * c.factor, 1e-4f);
    EXPECT_NEAR(SignScale().y, c.factor, 1e-4f);
  }
}

TEST_F(TriggerObjectScalerTest, AnyColliderStandingInTheVolumeSwellsIt) {
  engine::SceneObject& crab = Walker("Crab", false);
  MoveTo(crab, 0);
  // More frames than the 100 ms of growth need, as the entry must first be noticed by physics.
  Step(12);
  EXPECT_NEAR(SignScale().y, 1.2f, 1e-4f);
  MoveTo(crab, 10);
  Step(12);
  EXPECT_NEAR(SignScale().y, 1.0f, 1e-4f);
}

}  // namespace
