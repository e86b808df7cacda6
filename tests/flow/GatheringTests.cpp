#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Storage/StoragePlayer.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/ui/Text.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

using Kinds = std::vector<ResourceType>;

Kinds KindsOf(const StorageBase& storage) {
  Kinds kinds;
  for (const auto& item : storage.CurrentResourceList) kinds.push_back(item.Type());
  return kinds;
}

// A new game on the tutorial island, played with the on-screen stick only: the trash of a pile
// comes onto the character's back and goes into the tray of its kind, and both stay where the
// player left them over a restart of the game.
class GatheringTest : public FlowScene {
 protected:
  void PlayIsland() {
    player_ = &LoadIsland();
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
    inventory_ = player_->GetComponentInChildren<PlayerInventory>();
    ASSERT_NE(inventory_, nullptr);
  }
  StorageBase& StorageOf(std::string_view name) {
    StorageBase* storage = Find(name)->GetComponent<StorageBase>();
    EXPECT_NE(storage, nullptr) << name;
    return *storage;
  }
  // Steers to the object and stands there until `done` holds; the frames it took.
  int WalkToAndWait(std::string_view name, const std::function<bool()>& done, int maxFrames) {
    const glm::vec3 target = Find(name)->GetTransform().Position();
    return StepUntil(
        [&] {
          thumb_->SteerToward(target, 0.6f);
          return done();
        },
        maxFrames);
  }
  std::optional<Kinds> SavedKinds(const std::string& hash) {
    std::string error;
    auto record = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
    if (!record) return std::nullopt;
    const auto stored = record->StoredResourceList.Find(hash);
    if (!stored) return std::nullopt;
    return stored->ResourceList;
  }

  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
  PlayerInventory* inventory_ = nullptr;
};

TEST_F(GatheringTest, APileFillsTheStackOneItemPerDelayTheTrayTakesItsKindAndBothSurviveARestart) {
  PlayIsland();
  StorageBase& pile = StorageOf("PilePlastic");
  StorageBase& tray = StorageOf("TrayPlastic");
  const Kinds inPile = KindsOf(pile);
  const int32_t room = DataManager::PlayerData()->PlayerInventorySize;
  ASSERT_GT(static_cast<int32_t>(inPile.size()), room) << "the pile holds more than one load";

  // Each new item comes on its own, a delay after the one before.
  std::vector<int> arrivals;
  int frame = 0;
  WalkToAndWait(
      "PilePlastic",
      [&] {
        ++frame;
        if (inventory_->ResourceCount() > static_cast<int32_t>(arrivals.size()))
          arrivals.push_back(frame);
        return inventory_->IsFull();
      },
      900);
  ASSERT_EQ(inventory_->ResourceCount(), room);
  const auto& column = *player_->GetComponentInChildren<StoragePlayer>();
  const engine::Text& sign = *column.MaxText;
  Step();
  EXPECT_TRUE(sign.GetSceneObject().ActiveInHierarchy() && sign.GetText() == "Max")
      << "a full stack says so";
  EXPECT_EQ(static_cast<int32_t>(arrivals.size()), room) << "one item at a time";
  for (size_t i = 1; i < arrivals.size(); ++i)
    EXPECT_GE(arrivals[i] - arrivals[i - 1], 6) << "0.1 s between items " << i - 1 << " and " << i;
  const Kinds carried = KindsOf(*inventory_);
  EXPECT_EQ(carried, Kinds(inPile.begin(), inPile.begin() + room)) << "oldest first";
  EXPECT_EQ(KindsOf(pile), Kinds(inPile.begin() + room, inPile.end()));

  // The models stand in the column on the character's back, one cell each.
  Step(20);
  for (size_t i = 0; i < inventory_->CurrentResourceList.size(); ++i) {
    const glm::vec3 cell = column.CellList[i]->GetTransform().LocalPosition();
    EXPECT_NEAR(cell.y, 0.32f * static_cast<float>(i), 1e-4f) << "cell " << i;
    const glm::vec3 model = inventory_->CurrentResourceList[i].Item->Transform()->Position();
    EXPECT_LT(glm::distance(model, column.CellList[i]->GetTransform().Position()), 1e-3f)
        << "item " << i;
  }

  // The tray takes only its kind, oldest first.
  std::vector<const ItemResource*> plastic;
  for (const auto& item : inventory_->CurrentResourceList)
    if (item.Type() == ResourceType::TRASH_PLASTIC) plastic.push_back(item.Item.get());
  ASSERT_FALSE(plastic.empty());
  WalkToAndWait(
      "TrayPlastic", [&] { return !inventory_->HasResourceByType(ResourceType::TRASH_PLASTIC); },
      900);
  ASSERT_EQ(tray.CurrentResourceList.size(), plastic.size());
  for (size_t i = 0; i < plastic.size(); ++i)
    EXPECT_EQ(tray.CurrentResourceList[i].Item.get(), plastic[i]) << "item " << i;
  const Kinds leftOnBack = KindsOf(*inventory_);
  EXPECT_FALSE(sign.GetSceneObject().ActiveInHierarchy());

  // Going to the background saves; the file holds both by hash.
  Engine().SetApplicationPaused(true);
  EXPECT_EQ(SavedKinds("tutorial-pile-plastic"), KindsOf(pile));
  EXPECT_EQ(SavedKinds("tutorial-tray-plastic"),
            Kinds(plastic.size(), ResourceType::TRASH_PLASTIC));
  const Kinds pileLeft = KindsOf(pile);
  Engine().SetApplicationPaused(false);

  RestartProcess();
  PlayIsland();
  EXPECT_EQ(KindsOf(StorageOf("PilePlastic")), pileLeft);
  const StorageBase& trayAgain = StorageOf("TrayPlastic");
  EXPECT_EQ(KindsOf(trayAgain), Kinds(plastic.size(), ResourceType::TRASH_PLASTIC));
  for (const auto& item : trayAgain.CurrentResourceList)
    EXPECT_NE(item.Item->Transform(), nullptr) << "each saved item has its model again";
  EXPECT_EQ(KindsOf(*inventory_), leftOnBack) << "the carried stack comes back in its order";
}

}  // namespace
