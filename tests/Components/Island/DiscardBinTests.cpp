#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandSupply.h"
#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestRecord.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

// The bin at the grove's entry, on the real chain: once the shore is clean its bottles ride no
// further, while what the grove still asks for stays on the back.
class DiscardBinTest : public FlowScene {
 protected:
  void Play() {
    player_ = &LoadIsland("Archipelago");
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
    back_ = player_->GetComponentInChildren<PlayerInventory>();
    ASSERT_NE(back_, nullptr);
  }
  // Everything the shore asks for paid at once, as a player who has cleaned it.
  void FinishShore() {
    for (InvestRecord* invest : Scene().FindObjectsOfType<InvestRecord>(true)) {
      EntityData* invested = invest->InvestedEntityData.Get();
      const Island* island = invested ? invested->GetComponentInParent<Island>(true) : nullptr;
      if (island && island->GetSceneObject().Name() == "Shore")
        invested->ChangeState(UnlockState::Open);
    }
  }
  void Carry(ResourceType kind, int count) {
    for (int i = 0; i < count; ++i) back_->AddResource({std::make_shared<ItemResource>(kind)});
  }
  void Go(glm::vec3 there, int maxFrames) {
    const int frames = StepUntil([&] { return thumb_->SteerToward(there, 0.4f); }, maxFrames);
    thumb_->Release();
    ASSERT_LT(frames, maxFrames) << "stuck on the way to (" << there.x << ", " << there.z << ")";
  }
  glm::vec3 Bin() const { return Find("DiscardBin")->GetTransform().Position(); }

  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
  PlayerInventory* back_ = nullptr;
};

TEST_F(DiscardBinTest, TakesWhatNoIslandStillAsksForAndLeavesTheRest) {
  Play();
  const std::set<ResourceType> askedOnTheShore = IslandSupply::AskedKinds(Scene());
  ASSERT_TRUE(askedOnTheShore.contains(ResourceType::TRASH_PLASTIC))
      << "bottles become the plastic the shore asks for";

  FinishShore();
  const std::set<ResourceType> asked = IslandSupply::AskedKinds(Scene());
  ASSERT_FALSE(asked.contains(ResourceType::TRASH_PLASTIC))
      << "nothing past the shore asks plastic";
  ASSERT_TRUE(asked.contains(ResourceType::METAL)) << "the grove asks for metal";
  StepUntil([&] { return Bin().y > -0.1f; }, 60 * 20);

  // Past the shore's recycler, which would take the bottles itself.
  Go({14.0f, 0.0f, 0.0f}, 60 * 20);
  Carry(ResourceType::TRASH_PLASTIC, 4);
  Carry(ResourceType::METAL, 2);
  Step(60);
  ASSERT_EQ(back_->GetResourceCount(ResourceType::TRASH_PLASTIC), 4) << "on the bridge";
  Go(Bin(), 60 * 20);
  Step(60 * 2);
  EXPECT_EQ(back_->GetResourceCount(ResourceType::TRASH_PLASTIC), 0) << "the bottles are binned";
  EXPECT_EQ(back_->GetResourceCount(ResourceType::METAL), 2) << "the grove's metal stays";
  EXPECT_EQ(IslandSupply::Shortfall(Scene()), "");
}

}  // namespace
