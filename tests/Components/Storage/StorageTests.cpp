/*
 * Checks what a storage holds against what the player's record keeps for it. A storage with a hash
 * mirrors its items, in order, into the saved list under that hash, and a storage loaded later
 * with the same hash is filled from there. The tests run this loop through adding, taking,
 * destroying and restarting, and also cover the capacity rule of each storage type. A frame must
 * pass after loading before the saved list or the restored items are read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Components/Storage/StorageFixture.h"
#include "Scripts/Components/Storage/PlayerInventory.h"

namespace {

using W = ResourceType;
constexpr W WOOD = W::WOOD;
constexpr W METAL = W::METAL;

class StorageTest : public StorageFixture {};

TEST_F(StorageTest, ANewHashIsListedAndMirrorsTheItemsThenARestartBringsThemBackInOrder) {
  StorageBase& tray = StorageOf(Tray("StorageBase", "tray1", 3));
  Step();
  EXPECT_EQ(Saved("tray1"), Kinds{}) << "an unknown hash is listed at start, empty";

  Add(tray, {WOOD, WOOD, METAL});
  EXPECT_EQ(Saved("tray1"), (Kinds{WOOD, WOOD, METAL}));
  // The first tray is destroyed before the restart, so just one storage answers to the hash
  // "tray1" when the items come back.
  Scene().Destroy(tray.GetSceneObject());
  Step();

  Restart();
  StorageBase& again = StorageOf(Tray("StorageBase", "tray1", 3));
  Step();
  EXPECT_EQ(KindsOf(again), (Kinds{WOOD, WOOD, METAL}));
  EXPECT_EQ(ModelNames(again),
            (std::vector<std::string>{"WOOD model", "WOOD model", "METAL model"}));
  // Restored items slide in like added ones, so their positions are final only after the flight.
  StepUntil([&] { return !again.CurrentResourceList.back().Item->ViewFlying(); }, 30);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(again.CurrentResourceList[i].Item->Transform()->Position(),
              glm::vec3(static_cast<float>(i), 0, 0))
        << "item " << i << " stands in cell " << i;

  // The loaded record is the live mirror: a change now reaches the next save.
  again.GetResource();
  EXPECT_EQ(Saved("tray1"), (Kinds{WOOD, METAL}));
}

TEST_F(StorageTest, TakingAKindTakesItsOldestItemFromTheItemsAndTheMirror) {
  StorageBase& tray = StorageOf(Tray("StorageBase", "tray1", 3));
  Step();
  Add(tray, {WOOD, METAL, WOOD});
  // Kept to tell the two WOOD items apart: entries 0 and 2 have the same kind, and only the
  // pointer shows that the older one was taken.
  const auto firstWood = tray.CurrentResourceList[0].Item;

  const StorageBase::InventoryItem taken = tray.GetResourceByType(WOOD);
  EXPECT_EQ(taken.Item, firstWood);
  EXPECT_EQ(KindsOf(tray), (Kinds{METAL, WOOD}));
  EXPECT_EQ(Saved("tray1"), (Kinds{METAL, WOOD}));
  EXPECT_EQ(tray.GetResourceCount(WOOD), 1);

  // Without a kind the front item leaves first, so METAL comes before the remaining WOOD.
  EXPECT_EQ(tray.GetResource().Type(), METAL);
  EXPECT_EQ(tray.GetResource().Type(), WOOD);
  EXPECT_EQ(Saved("tray1"), Kinds{});
  // Out of the contract, but harmless: nothing to take gives an empty item, and adding that
  // adds nothing.
  EXPECT_EQ(tray.GetResourceCount(WOOD), 0);
  EXPECT_TRUE(tray.GetResourceByType(WOOD).IsFree());
  tray.AddResource(tray.GetResource());
  EXPECT_TRUE(tray.IsEmpty());
  EXPECT_EQ(Saved("tray1"), Kinds{});

  // Removing an item the storage does not hold leaves items and mirror alike.
  Add(tray, {WOOD});
  // The item taken earlier has the same kind as the one now held. Removal therefore has to go by
  // the item itself; matching by kind would empty the tray.
  tray.RemoveResource(taken);
  EXPECT_EQ(KindsOf(tray), Kinds{WOOD});
  EXPECT_EQ(Saved("tray1"), Kinds{WOOD});
}

// Some types ignore the plain Capacity field, which the cases show by giving it a different
// number: PlayerInventory is given 9 but uses the saved 4, CustomerInventory is given 9 but holds
// 2, and InfiniteStorage with 1 still reports the largest int32_t until its own limit is set.
TEST_F(StorageTest, EachKindHasItsCapacityAndIsFullOnlyAtExactlyIt) {
  Record().PlayerInventorySize = 4;
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    std::string type;
    std::string fields;
    int items;
    int32_t maxSize;
    bool full;
  };
  const std::vector<Case> cases = {
      {"StorageBase", R"("Capacity": 3)", 3, 3, true},
      {"StorageBase", R"("Capacity": 3)", 2, 3, false},
      // More than it holds is not full: the test is equality.
      {"StorageBase", R"("Capacity": 3)", 4, 3, false},
      {"PlayerInventory", R"("Capacity": 9)", 4, 4, true},
      {"CustomerInventory", R"("Capacity": 9)", 2, 2, true},
      {"GroundStorage", R"("MaxСapacity": 5)", 5, 5, true},
      {"InfiniteStorage", R"("Capacity": 1)", 1, kMax, false},
      {"InfiniteStorage", R"("MaxСapacity": 2)", 2, 2, true},
      {"StorageGarbage", R"("Capacity": 1)", 1, kMax, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " {" + c.fields + "} with " + std::to_string(c.items) + " items");
    StorageBase& storage = StorageOf(Tray(c.type, "", 5, c.fields));
    Add(storage, Kinds(static_cast<size_t>(c.items), WOOD));
    EXPECT_EQ(storage.MaxSize(), c.maxSize);
    EXPECT_EQ(storage.IsFull(), c.full);
    EXPECT_EQ(storage.ResourceCount(), c.items);
    Scene().Destroy(storage.GetSceneObject());
  }
}

// The carried stack is saved like a tray, in its order and within the saved capacity; a scene
// that names no hash saves it under the inventory's own.
TEST_F(StorageTest, ThePlayersStackIsSavedInItsOrderAndTakesItsFirstCapacityFromTheBaseData) {
  const int32_t first = DataManager::BaseDataSO()->DefaultPlayerInventorySize;
  // The four items added below must all fit under the first capacity, otherwise the saved list
  // would be shorter than the one expected.
  ASSERT_GT(first, 3);
  // Zero stands for "no capacity saved yet"; only then is the base value written into the record.
  ASSERT_EQ(Record().PlayerInventorySize, 0);
  StorageBase& stack = StorageOf(Tray("PlayerInventory", "", 3));
  Step();
  EXPECT_EQ(stack.Hash, PlayerInventory::kDefaultHash);
  EXPECT_EQ(Record().PlayerInventorySize, first);
  Add(stack, {WOOD, METAL, WOOD, METAL});
  EXPECT_EQ(Saved(PlayerInventory::kDefaultHash), (Kinds{WOOD, METAL, WOOD, METAL}));
  Scene().Destroy(stack.GetSceneObject());
  Step();

  // Four items are saved but only three fit now, so WOOD, METAL, WOOD return and the last METAL is
  // left out.
  Record().PlayerInventorySize = 3;
  Restart();
  StorageBase& again = StorageOf(Tray("PlayerInventory", "", 3));
  Step();
  EXPECT_EQ(KindsOf(again), (Kinds{WOOD, METAL, WOOD})) << "the oldest that fit the saved size";
  EXPECT_EQ(Record().PlayerInventorySize, 3) << "a saved capacity is kept";
}

// Two storages of the same type run side by side to show that neither reaches the saved list nor
// picks up the other's item.
TEST_F(StorageTest, StoragesWithoutAHashStayOutOfTheSavedList) {
  StorageBase& a = StorageOf(Tray("CustomerInventory", "", 2));
  StorageBase& b = StorageOf(Tray("CustomerInventory", "", 2));
  Step();
  Add(a, {WOOD});
  Add(b, {METAL});
  EXPECT_EQ(Record().StoredResourceList.size(), 0u);
  EXPECT_EQ(KindsOf(a), Kinds{WOOD});
  EXPECT_EQ(KindsOf(b), Kinds{METAL});
}

}  // namespace
