/*
 * Loads a small pile of loose pieces and checks how a storage takes them over, closes up after a
 * removal and comes back from its saved record. The fixture finds the pile's storage, waits for
 * its items to come to rest and lists where they are. Both tests compare those places with one
 * shared table, so the coordinates in the JSON and in the table have to change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/StorageFixture.h"

namespace {

using W = ResourceType;

// A pile placed in the scene at (5, 0, 5): a bottle, a can and a plank, and a stone that names
// no kind.
constexpr const char* kPile = R"({"name": "Pile", "transform": {"position": [5, 0, 5]},
  "components": [
    {"type": "StorageBase", "id": "storage", "fields": {
      "Hash": "pile1", "Capacity": 3, "_storageRepresenter": {"ref": "view"}}},
    {"type": "ResourceStackStorageRepresenter", "id": "view", "fields": {
      "_storage": {"ref": "storage"}}},
    {"type": "GarbageStackIniter", "fields": {
      "_storage": {"ref": "storage"}, "_representer": {"ref": "view"}}}],
  "children": [
    {"name": "Bottle", "transform": {"position": [0, 0.2, 0], "scale": 0.5}, "components": [
      {"type": "GroundResourceElement", "fields": {"_resource": "TRASH_PLASTIC"}}]},
    {"name": "Can", "transform": {"position": [0.5, 0.2, 0], "rotation": [0, 90, 0]},
     "components": [{"type": "GroundResourceElement", "fields": {"_resource": "TRASH"}}]},
    {"name": "Stone", "transform": {"position": [0, 0.2, 0.5]}, "components": [
      {"type": "GroundResourceElement"}]},
    {"name": "Plank", "transform": {"position": [0, 0.6, 0]}, "components": [
      {"type": "GroundResourceElement", "fields": {"_resource": "WOOD"}}]}]})";

class GarbagePileTest : public StorageFixture {
 protected:
  StorageBase& Pile() { return StorageOf(*Find("Pile")); }
  // Positions are compared exactly, so tests call this before reading them. It watches only items
  // still in the storage: one taken out needs its own wait.
  void Settle() {
    StepUntil(
        [&] {
          for (const auto& item : Pile().CurrentResourceList)
            if (item.Item->ViewFlying()) return false;
          return true;
        },
        30);
  }
  static std::vector<glm::vec3> Positions(const StorageBase& storage) {
    std::vector<glm::vec3> at;
    for (const auto& item : storage.CurrentResourceList)
      at.push_back(item.Item->Transform()->Position());
    return at;
  }
};

// The pile's position plus each piece's offset: the can at (0.5, 0.2, 0) lands on (5.5, 0.2, 5).
// The stone has no entry because it becomes no item.
const std::vector<glm::vec3> kLaid = {{5, 0.2f, 5}, {5.5f, 0.2f, 5}, {5, 0.6f, 5}};

TEST_F(GarbagePileTest, ThePiecesOfAPileBecomeItsItemsAndStayWhereTheyLie) {
  Load(kPile);
  EXPECT_EQ(LinesWith("the element Stone names no resource kind"), 1u);
  Settle();
  EXPECT_EQ(KindsOf(Pile()), (Kinds{W::TRASH_PLASTIC, W::TRASH, W::WOOD}));
  EXPECT_EQ(ModelNames(Pile()), (std::vector<std::string>{"Bottle", "Can", "Plank"}));
  EXPECT_EQ(Saved("pile1"), (Kinds{W::TRASH_PLASTIC, W::TRASH, W::WOOD}));
  EXPECT_EQ(Positions(Pile()), kLaid);
  EXPECT_EQ(Find("Bottle")->GetTransform().LossyScale(), glm::vec3(0.5f));
  EXPECT_NEAR(Find("Can")->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

  // The bottle leaves; the rest move down a cell each and do not follow it.
  const StorageBase::InventoryItem bottle = Pile().GetResource();
  engine::SceneObject& hand = Load(R"({"name": "Hand", "transform": {"position": [-9, 0, 0]}})");
  bottle.Item->SetViewParent(hand.GetTransform());
  bottle.Item->StartFly();
  Settle();
  EXPECT_EQ(Positions(Pile()), (std::vector<glm::vec3>{kLaid[0], kLaid[1]}));
  // The bottle has left the storage's list, so Settle did not wait for it.
  StepUntil([&] { return !bottle.Item->ViewFlying(); }, 30);
  EXPECT_EQ(bottle.Item->Transform()->Position(), hand.GetTransform().Position());
}

TEST_F(GarbagePileTest, ASavedPileComesBackAsNewModelsInThePlacesThePiecesMarked) {
  Load(kPile);
  Step();
  // Removing the first item leaves a can and a plank in the record, which tells the saved pile
  // apart from the three pieces the JSON places.
  Pile().GetResource().Item->Destroy();
  Scene().Destroy(*Find("Pile"));
  Step();

  Restart();
  Load(kPile);
  Settle();
  EXPECT_EQ(KindsOf(Pile()), (Kinds{W::TRASH, W::WOOD}));
  EXPECT_EQ(ModelNames(Pile()), (std::vector<std::string>{"TRASH model", "WOOD model"}));
  EXPECT_EQ(Find("Bottle"), nullptr) << "the pieces placed in the scene are replaced";
  // Two items fill the first two of three marked places, so the can now lies where the bottle was.
  EXPECT_EQ(Positions(Pile()), (std::vector<glm::vec3>{kLaid[0], kLaid[1]}));
}

}  // namespace
