#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Components/Island/IslandSupply.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "engine/core/Scene.h"
#include "flow/FlowScene.h"

namespace {

using IslandSupplyTest = FlowScene;

// On the real level: the shore's bottles, wherever they lie (in the piles or on the back),
// cover the hut's plastic until one too few is left, and then the check names the shore and
// the plastic.
TEST_F(IslandSupplyTest, TheShoresBottlesCoverTheHutUntilOneTooFewIsLeft) {
  LoadIsland("Archipelago");
  EXPECT_EQ(IslandSupply::Shortfall(Scene()), "");

  std::vector<StorageBase*> piles;
  int bottles = 0;
  for (StorageBase* storage : Scene().FindObjectsOfType<StorageBase>())
    if (storage->GetSceneObject().Name().starts_with("Pile")) {
      piles.push_back(storage);
      bottles += storage->GetResourceCount(ResourceType::TRASH_PLASTIC);
    }
  ASSERT_GT(bottles, 30) << "the hut asks for 30 plastic";
  auto* back = Find("Player")->GetComponentInChildren<PlayerInventory>();
  ASSERT_NE(back, nullptr);
  // One bottle onto the back: still held.
  back->AddResource(piles.front()->GetResourceByType(ResourceType::TRASH_PLASTIC));
  EXPECT_EQ(IslandSupply::Shortfall(Scene()), "");

  // Lose all but 30, then one more.
  for (StorageBase* pile : piles)
    while (bottles > 30 && pile->HasResourceByType(ResourceType::TRASH_PLASTIC)) {
      pile->GetResourceByType(ResourceType::TRASH_PLASTIC).Item->Destroy();
      --bottles;
    }
  ASSERT_EQ(bottles, 30);
  EXPECT_EQ(IslandSupply::Shortfall(Scene()), "");
  back->GetResourceByType(ResourceType::TRASH_PLASTIC).Item->Destroy();
  EXPECT_EQ(IslandSupply::Shortfall(Scene()),
            "Supply check: the island Shore still asks for 30 PLASTIC with the islands before "
            "it, but the level holds only 29");
}

}  // namespace
