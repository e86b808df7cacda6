#include <gtest/gtest.h>

#include <string>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

// The invest panel of the grove's workshop on the real chain, opened by standing on its pad:
// what it builds, what it still asks for and whether the player can pay, before and after the
// player holds the wood.
class InvestPanelTest : public FlowScene {
 protected:
  void SetUp() override {
    FlowScene::SetUp();
    std::string error;
    ASSERT_TRUE(shot_.Open({540, 960}, error)) << error;
    LoadIsland("Archipelago");
    auto& hut = *Find("HutPlot")->GetComponent<InvestEntityData>();
    hut.SubtractResource(ResourceType::PLASTIC, 30);
    Find("HutPlot")->GetComponent<EntityData>()->ChangeState(UnlockState::Open);
    Step(400);  // the grove rises
    ResourceManager::AddResourceByType(
        ResourceType::WOOD, 10 - ResourceManager::GetResourceCountByType(ResourceType::WOOD, false),
        false);
  }
  // The panel's text on the named object or on its child (a button's caption).
  const engine::Text& TextNamed(const std::string& name) const {
    for (const engine::Text* text :
         Find("UIEntityBuildingInvestPanel")->GetComponentsInChildren<engine::Text>(true)) {
      const engine::SceneObject& at = text->GetSceneObject();
      if (at.Name() == name || at.GetTransform().Parent()->GetSceneObject().Name() == name)
        return *text;
    }
    throw LoadFailed("no text " + name + " in the invest panel");
  }
  std::string TextIn(const char* name) const { return TextNamed(name).GetText(); }
  engine::Color ColorOf(const char* name) const { return TextNamed(name).GetColor(); }
  // The frame as the player sees it, to be looked at with SALTMERE_SHOTS.
  void Shoot(const std::string& name) {
    if (!drawing_) shot_.Draw();
    drawing_ = true;
    Step(1);
    ASSERT_TRUE(shot_.Read(name));
  }
  bool ButtonGreen() const {
    const engine::Color c = Find("InvestButton")->GetComponent<engine::Image>()->GetColor();
    return c.g > c.r + 0.2f && c.g > c.b + 0.2f;
  }

  OffscreenShot shot_;
  bool drawing_ = false;
};

TEST_F(InvestPanelTest, NamesTheBuildingAndSaysWhatIsLeftAndWhetherThePlayerCanPay) {
  const ResourceViewData& views = *DataManager::BaseDataSO()->ResourceViewData;
  engine::SceneObject& player = *Find("Player");
  glm::vec3 pad(0.0f);
  for (const engine::Transform* child : Find("Stage1")->GetTransform().Children())
    if (child->GetSceneObject().Name() == "Pad") pad = child->Position();
  player.GetTransform().SetPosition(pad);
  Step(10);
  ASSERT_TRUE(Shown("UIEntityBuildingInvestPanel")) << "standing on the workshop's first pad";
  EXPECT_EQ(TextIn("Name"), "Workshop 1/3");
  EXPECT_EQ(TextIn("Left"), "30 WOOD left");
  EXPECT_EQ(ColorOf("Left"), views.NotEnoughtResourceTextColor) << "10 wood of 30";
  EXPECT_TRUE(ButtonGreen()) << "a press would pay the 10 wood held";
  Shoot("invest-panel-some");

  ResourceManager::SpendResourceByType(PlayerResourceType(ResourceType::WOOD, 10), false, false);
  Step(2);
  EXPECT_FALSE(ButtonGreen()) << "nothing to pay with";
  engine::PointerEvents::Click(*Find("InvestButton"), {0, 0});
  EXPECT_EQ(TextIn("InvestButton"), "Need 30 more WOOD") << "the press says what is missing";
  Shoot("invest-panel-none");

  ResourceManager::AddResourceByType(ResourceType::WOOD, 40, false);
  Step(2);
  EXPECT_EQ(ColorOf("Left"), views.HasResourceTextColor);
  EXPECT_TRUE(ButtonGreen());
  EXPECT_EQ(TextIn("InvestButton"), "Build");
  Shoot("invest-panel-all");
}

}  // namespace
