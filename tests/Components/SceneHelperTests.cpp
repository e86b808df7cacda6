/*
 * Checks small scene helper components: animation event relays, a screen-edge pointer,
 * camera-facing objects, per-renderer material overrides and an object remover. Tests load a JSON
 * scene, change a component's public fields or call it, advance frames with Step and read the
 * effect on another object, such as a RectTransform or a Renderer. The renderer tests read
 * effective values, which combine a renderer's own overrides with the shared material beneath
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/ComponentKiller.h"
#include "Scripts/Components/Locator.h"
#include "Scripts/Components/MaterialInstance.h"
#include "Scripts/Components/RendererPropertySetter.h"
#include "Scripts/Interfaces/Messages/CharacterMessages.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace {

using engine::Color;
using engine::PropertyId;

class SceneHelperTest : public GameFixture {
 protected:
  static std::shared_ptr<const engine::Texture> MakeTexture(const char* name) {
    return std::make_shared<engine::Texture>(name, glm::ivec2(4, 4));
  }
};

TEST_F(SceneHelperTest, AnimationRelaysReportTheClipEventToCodeAndBus) {
  engine::SceneObject& model = Load(R"({"name": "Model", "components": [
      {"type": "Animator", "fields": {"controller": "PreloadCurtain"}},
      {"type": "AnimationEventListener"},
      {"type": "AnimationEvent", "fields": {"AnimationEventType": "StartPanelUpgrade"}}]})");
  auto& listener = *model.GetComponent<AnimationEventListener>();
  std::vector<int> calls;
  // The clip event carries id 1, so this handler records 11 and the later one 21. The unsubscribed
  // handler would have recorded -1.
  listener.Subscribe([&](int32_t id) { calls.push_back(10 + id); });
  const auto gone = listener.Subscribe([&](int32_t id) { calls.push_back(-id); });
  listener.Subscribe([&](int32_t id) {
    calls.push_back(20 + id);
    // Subscribing during the dispatch changes the handler list while it is being walked. The new
    // handler must not run for the current event, or 99 would appear.
    listener.Subscribe([&](int32_t) { calls.push_back(99); });
  });
  listener.Unsubscribe(gone);
  // Listens on the bus next to the direct subscribers, to show that one clip event reaches both
  // routes.
  struct BusProbe : IAnimationEvent {
    void I_AnimationEvent(Payload* data) override {
      auto* m = As<AnimationEvent_Message>(data);
      seen.push_back({m->AnimationEvent, m->AnimationId});
    }
    std::vector<std::pair<AnimationEvents, int32_t>> seen;
  } bus;
  GEMP::AddAllInterfaceListeners(&bus);

  model.GetComponent<engine::Animator>()->SetTrigger("Preload");
  StepUntil([&] { return !bus.seen.empty(); }, 40);  // the closing clip raises it at half a second

  EXPECT_EQ(calls, (std::vector<int>{11, 21})) << "in order; a handler added meanwhile waits";
  EXPECT_EQ(
      bus.seen,
      (std::vector<std::pair<AnimationEvents, int32_t>>{{AnimationEvents::StartPanelUpgrade, 1}}));
  // The probe is a local object, so the bus must let go of it before the test returns.
  GEMP::RemoveAllInterfaceListeners(&bus);
}

TEST_F(SceneHelperTest, LocatorFollowsTheTargetInsideTheScreenMargin) {
  // A camera at the origin looking along +z; the screen is 1080 x 1920.
  Load(R"({"name": "Camera", "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
  engine::SceneObject& root = Load(R"({"name": "Hud", "components": [{"type": "Canvas"}],
      "children": [{"id": "arrow", "name": "Arrow", "components": [{"type": "RectTransform"}]},
        {"name": "Pointer", "components": [{"type": "Locator", "fields": {
          "LocatorTransform": {"ref": "arrow"}, "ShowLocator": true}}]}]})");
  auto& locator = *root.GetComponentInChildren<Locator>();
  auto& arrow = *Find("Arrow")->GetComponent<engine::RectTransform>();
  struct Case {
    glm::vec3 target;
    glm::vec2 anchored;
  };
  // Targets far off the screen are held at 0.45 of its size from the centre: 486 across and 864 up
  // or down. Each axis is limited separately, so the last target ends in a corner.
  for (const Case& c : {Case{{0, 0, 10}, {0, 0}}, Case{{-1000, 0, 10}, {-0.45f * 1080, 0}},
                        Case{{0, 1000, 10}, {0, 0.45f * 1920}},
                        Case{{1000, -1000, 10}, {0.45f * 1080, -0.45f * 1920}}}) {
    locator.GlobalLocatorPosition = c.target;
    Step();
    EXPECT_NEAR(arrow.AnchoredPosition().x, c.anchored.x, 0.01f) << c.target.x;
    EXPECT_NEAR(arrow.AnchoredPosition().y, c.anchored.y, 0.01f) << c.target.y;
  }

  locator.SetLocatorActive(false);
  // This target would put the arrow back at 0 if it still followed. It must keep the 486 left by
  // the last case.
  locator.GlobalLocatorPosition = {0, 0, 10};
  Step();
  EXPECT_FALSE(arrow.GetSceneObject().ActiveSelf());
  EXPECT_NEAR(arrow.AnchoredPosition().x, 0.45f * 1080, 0.01f) << "a hidden pointer stays put";
}

TEST_F(SceneHelperTest, LocatorTakesANegativeMarginAsItsSize) {
  Load(R"({"name": "Camera", "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
  engine::SceneObject& root = Load(R"({"name": "Hud", "components": [{"type": "Canvas"}],
      "children": [{"id": "arrow", "name": "Arrow", "components": [{"type": "RectTransform"}]},
        {"name": "Pointer", "components": [{"type": "Locator", "fields": {
          "LocatorTransform": {"ref": "arrow"}, "ShowLocator": true, "Delta": -0.5}}]}]})");
  root.GetComponentInChildren<Locator>()->GlobalLocatorPosition = {-1000, 0, 10};
  // Delta is a share of half the screen, so a size of 0.5 gives 0.5 * 540 = 270, to the left
  // because the target lies there.
  Step();
  EXPECT_NEAR(Find("Arrow")->GetComponent<engine::RectTransform>()->AnchoredPosition().x,
              -0.5f * 540, 0.01f);
}

TEST_F(SceneHelperTest, LookOnCameraFacesTheCameraOrAwayFromIt) {
  Load(R"({"name": "Camera", "transform": {"position": [0, 10, -10]},
      "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
  engine::SceneObject& facing = Load(
      R"({"name": "Bubble", "transform": {"position": [0, 0, 0]}, "components": [{"type": "LookOnCamera"}]})");
  engine::SceneObject& away = Load(R"({"name": "Back", "transform": {"position": [0, 0, 0]},
      "components": [{"type": "LookOnCamera", "fields": {"Invert": -1}}]})");
  // Straight below the camera the view direction is parallel to the up axis, where a look rotation
  // has no natural roll. Forward must still come out as (0, 1, 0).
  engine::SceneObject& under = Load(R"({"name": "Under", "transform": {"position": [0, 0, -10]},
      "components": [{"type": "LookOnCamera"}]})");
  Step();
  const glm::vec3 toCamera = glm::normalize(glm::vec3(0, 10, -10));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(facing.GetTransform().Forward()[axis], toCamera[axis], 1e-4f);
    EXPECT_NEAR(away.GetTransform().Forward()[axis], -toCamera[axis], 1e-4f);
    EXPECT_NEAR(under.GetTransform().Forward()[axis], glm::vec3(0, 1, 0)[axis], 1e-4f)
        << "straight below the camera";
  }
  // For an object that pitches without rolling, the height of its up vector equals the horizontal
  // length of its forward vector, here about 0.707.
  EXPECT_NEAR(facing.GetTransform().Up().y, glm::length(glm::vec2(toCamera.z, 0)), 1e-4f)
      << "stays upright";
}

TEST_F(SceneHelperTest, MaterialInstanceOverridesPerRendererAndKeepsTheSharedMaterial) {
  engine::SceneObject& root = Load(R"({"name": "Rocks", "children": [
      {"name": "Tinted", "components": [{"type": "Renderer"},
        {"type": "MaterialInstance", "fields": {"TintColor": [1, 0, 0, 1], "UpdateInRuntime": true}}]},
      {"name": "Plain", "components": [{"type": "Renderer"}]}]})");
  auto material = std::make_shared<engine::Material>("Rock");
  const auto shared = MakeTexture("rock");
  material->Values().SetTexture(PropertyId::FromName("_MainTex"), shared);
  // The shared material is blue and the override red, so each reading tells which of the two was
  // used.
  material->Values().SetColor(PropertyId::FromName("_Color"), {0, 0, 1, 1});
  for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>())
    r->SetSharedMaterial(material);
  auto& tinted = *Find("Tinted")->GetComponent<engine::Renderer>();
  auto& plain = *Find("Plain")->GetComponent<engine::Renderer>();
  const int32_t mainTex = PropertyId::FromName("_MainTex"), color = PropertyId::FromName("_Color");

  EXPECT_EQ(tinted.EffectiveTexture(mainTex), shared) << "no texture of its own";
  EXPECT_EQ(tinted.EffectiveColor(color), (Color{1, 0, 0, 1}));
  EXPECT_EQ(plain.EffectiveColor(color), (Color{0, 0, 1, 1}));
  EXPECT_EQ(material->Values().FindColor(color)->b, 1.0f) << "the material is not copied";

  const auto own = MakeTexture("mossy");
  // Set after loading, so the texture reaches the renderer through the component's update in the
  // next frame.
  Find("Tinted")->GetComponent<MaterialInstance>()->ManinTexture = own;
  Step();
  EXPECT_EQ(tinted.EffectiveTexture(mainTex), own);
  EXPECT_EQ(plain.EffectiveTexture(mainTex), shared);
}

TEST_F(SceneHelperTest, RendererPropertySetterReachesInactiveRenderersAndRunsOnceWhenAsked) {
  engine::SceneObject& root = Load(R"({"name": "House", "components": [{"type": "Renderer"},
      {"type": "RendererPropertySetter", "fields": {
        "Colors": [{"Property": "_EmissionColor", "Value": [0, 1, 0, 1]}],
        "Floats": [{"Property": "_Glow", "Value": 0.5}]}}],
      "children": [{"name": "Roof", "active": false, "components": [{"type": "Renderer"}]}]})");
  auto& setter = *root.GetComponent<RendererPropertySetter>();
  const int32_t emission = PropertyId::FromName("_EmissionColor");
  const int32_t glow = PropertyId::FromName("_Glow");
  Step();
  // Passing true includes inactive objects; without it the loop would skip the Roof and prove
  // nothing about it.
  for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>(true)) {
    EXPECT_EQ(r->EffectiveColor(emission), (Color{0, 1, 0, 1})) << r->GetSceneObject().Name();
    EXPECT_EQ(r->EffectiveFloat(glow), 0.5f);
  }
  auto& house = *root.GetComponent<engine::Renderer>();

  setter.Colors[emission] = {1, 1, 0, 1};
  Step();
  EXPECT_EQ(house.EffectiveColor(emission), (Color{1, 1, 0, 1})) << "every frame by default";

  setter.SetRunOnce(true);
  EXPECT_TRUE(setter.RunOnce());
  // This colour uses up the single run. The black set after it stays in Colors but must not reach
  // the renderer.
  setter.Colors[emission] = {1, 0, 1, 1};
  Step();
  setter.Colors[emission] = {0, 0, 0, 1};
  Step(3);
  EXPECT_EQ(house.EffectiveColor(emission), (Color{1, 0, 1, 1})) << "once, then it stops";

  engine::SceneObject& copy = Load(R"({"name": "Copy", "components": [{"type": "Renderer"},
      {"type": "RendererPropertySetter"}]})");
  // Clone takes over the setter's current values and its run-once flag, but not the fact that the
  // run is used up. The copy therefore applies the black that the original held back.
  copy.GetComponent<RendererPropertySetter>()->Clone(setter);
  Step();
  EXPECT_TRUE(copy.GetComponent<RendererPropertySetter>()->RunOnce());
  EXPECT_EQ(copy.GetComponent<engine::Renderer>()->EffectiveColor(emission), (Color{0, 0, 0, 1}));
  EXPECT_EQ(copy.GetComponent<engine::Renderer>()->EffectiveFloat(glow), 0.5f);
}

TEST_F(SceneHelperTest, ComponentKillerDestroysTheListedObjectsThatRemain) {
  engine::SceneObject& root = Load(R"({"name": "Level", "children": [
      {"id": "a", "name": "GizmoA", "components": [{"type": "Renderer"}]},
      {"id": "b", "name": "GizmoB", "components": [{"type": "Renderer"}]},
      {"name": "Killer", "components": [{"type": "ComponentKiller", "fields": {
        "ComponentsToKillList": [{"ref": "a"}, {"ref": "b"}]}}]}]})");
  // Leaves a listed reference whose object is already gone, which Kill has to pass over while
  // still removing the other.
  Scene().Destroy(*Find("GizmoB"));
  Step();
  root.GetComponentInChildren<ComponentKiller>()->Kill();
  Step();
  EXPECT_EQ(Find("GizmoA"), nullptr);
  EXPECT_EQ(Find("GizmoB"), nullptr);
  EXPECT_NE(Find("Killer"), nullptr);
}

}  // namespace
