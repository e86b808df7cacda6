/*
 * Checks garbage piles from loading to being emptied. The first group turns pieces placed in a
 * scene into storage items that keep their places, and restores a saved pile from new models. The
 * second group lets a visitor walk into a pile's trigger and checks who may take items, how fast,
 * and when the pile disappears. Both build their scenes from JSON and read the result through the
 * storage's CurrentResourceList or ResourceCount, while the pile's Hash ties it to its saved
 * contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Storage/StorageFixture.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Time.h"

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
  // Waits up to 30 frames for the items in the pile to stop moving. Items already taken out are
  // not in the list and are not waited for.
  void Settle() {
    StepUntil(
        [&] {
          for (const auto& item : Pile().CurrentResourceList)
            if (item.Item->ViewFlying()) return false;
          return true;
        },
        30);
  }
  // World positions in storage order, so the index of a position is the index of its item.
  static std::vector<glm::vec3> Positions(const StorageBase& storage) {
    std::vector<glm::vec3> at;
    for (const auto& item : storage.CurrentResourceList)
      at.push_back(item.Item->Transform()->Position());
    return at;
  }
};

// The pile's position plus the local place of each piece: the can at (0.5, 0.2, 0) in a pile at
// (5, 0, 5) lies at (5.5, 0.2, 5). The stone has no entry because it does not become an item.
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
  // Far from the pile, so an item that wrongly followed the bottle would be plainly out of place.
  engine::SceneObject& hand = Load(R"({"name": "Hand", "transform": {"position": [-9, 0, 0]}})");
  bottle.Item->SetViewParent(hand.GetTransform());
  bottle.Item->StartFly();
  Settle();
  EXPECT_EQ(Positions(Pile()), (std::vector<glm::vec3>{kLaid[0], kLaid[1]}));
  // The bottle needs a wait of its own, since Settle looks only at what is still in the pile.
  StepUntil([&] { return !bottle.Item->ViewFlying(); }, 30);
  EXPECT_EQ(bottle.Item->Transform()->Position(), hand.GetTransform().Position());
}

TEST_F(GarbagePileTest, ASavedPileComesBackAsNewModelsInThePlacesThePiecesMarked) {
  Load(kPile);
  Step();
  // Changes the saved contents, so the reload can be told apart from a fresh pile of three.
  Pile().GetResource().Item->Destroy();
  Scene().Destroy(*Find("Pile"));
  Step();

  Restart();
  Load(kPile);
  Settle();
  EXPECT_EQ(KindsOf(Pile()), (Kinds{W::TRASH, W::WOOD}));
  EXPECT_EQ(ModelNames(Pile()), (std::vector<std::string>{"TRASH model", "WOOD model"}));
  EXPECT_EQ(Find("Bottle"), nullptr) << "the pieces placed in the scene are replaced";
  // The places still come from the pieces in the scene and are filled from the first on: the can
  // takes the bottle's place and the plank the can's.
  EXPECT_EQ(Positions(Pile()), (std::vector<glm::vec3>{kLaid[0], kLaid[1]}));
}

}  // namespace

namespace {

// A garbage pile of `pieces` bottles with its trigger at the origin, and a visitor with room for
// `room` standing away from it, the player or not; loading is complete.
class GarbageStackTest : public StorageFixture {
 protected:
  void Build(int pieces, int room, bool player) {
    // Set before the visitor is loaded, so its inventory starts with this much room.
    Record().PlayerInventorySize = room;
    Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");
    std::string elements = "[";
    for (int i = 0; i < pieces; ++i) {
      if (i) elements += ", ";
      // Pieces are stacked 0.3 apart: three of them lie at heights 0, 0.3 and 0.6.
      elements += R"({"name": "Bottle", "transform": {"position": [0, )" + std::to_string(0.3 * i) +
                  R"(, 0]}, "components": [{"type": "GroundResourceElement", "fields": {
                      "_resource": "TRASH_PLASTIC"}}]})";
    }
    Load(R"({"name": "Pile", "components": [
        {"type": "StorageBase", "id": "storage", "fields": {
          "Hash": "pile", "Capacity": 5, "_storageRepresenter": {"ref": "view"}}},
        {"type": "ResourceStackStorageRepresenter", "id": "view", "fields": {
          "_storage": {"ref": "storage"}}},
        {"type": "GarbageStackIniter", "fields": {
          "_storage": {"ref": "storage"}, "_representer": {"ref": "view"}}},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "GarbageStack", "fields": {"_thisStorage": {"ref": "storage"}}}],
      "children": )" +
         elements + "]}");
    Load(R"({"name": "Player", "transform": {"position": [10, 0, 0]}, "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": ")" +
         std::string(player ? "PlayerMediator" : "StorageCell") + R"("},
        {"type": "PlayerInventory", "fields": {"_storageRepresenter": {"ref": "stack"}}},
        {"type": "StoragePlayer", "id": "stack", "fields": {"CellList": )" +
         CellRefs(5) + R"(}}], "children": )" + CellChildren(5) + "}");
    // Sent once the pile and the visitor both exist. The step after it lets an empty pile remove
    // itself.
    GEMP::Emit(GEMP::Events::LoadingComplete);
    Step(1, kStep);
  }
  StorageBase& Carried() { return StorageOf(*Find("Player")); }
  // The trigger reaches 1 unit from the origin on each axis, so x = 0.5 is inside it and the
  // starting x = 10 is well outside.
  void Enter() { Find("Player")->GetTransform().SetPosition(glm::vec3(0.5f, 0, 0)); }

  static constexpr float kStep = 0.02f;
};

TEST_F(GarbageStackTest, APileGivesOneItemPerDelayToAPlayerWithRoomAndGoesWhenEmpty) {
  struct Case {
    int pieces;
    int room;
    bool player;
    int carried;
    bool pileStays;
  };
  // In order: room runs out first and 1 of 3 pieces stays; the pile runs out first and goes; an
  // empty pile goes without a visit; a visitor who is not the player gets nothing.
  for (const Case& c : {Case{3, 2, true, 2, true}, Case{2, 5, true, 2, false},
                        Case{0, 5, true, 0, false}, Case{3, 5, false, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces, room for " + std::to_string(c.room) +
                 (c.player ? " on the player" : " on someone else"));
    Build(c.pieces, c.room, c.player);
    if (c.pieces == 0) {
      EXPECT_EQ(Find("Pile"), nullptr) << "an empty pile goes at start";
    } else {
      Enter();
      std::vector<double> takes;
      // Forty frames of 0.02 s are 0.8 s, enough for far more takes than a pile here can give, so
      // a surplus take would be noticed.
      for (int frame = 0; frame < 40; ++frame) {
        const int32_t had = Carried().ResourceCount();
        Step(1, kStep);
        if (Carried().ResourceCount() > had) takes.push_back(engine::Time::GameTime());
      }
      ASSERT_EQ(takes.size(), static_cast<size_t>(c.carried));
      for (size_t i = 1; i < takes.size(); ++i) {
        // Takes are at least 0.1 s apart. Since they happen only on frames, a gap may run over by
        // less than two of them, which keeps it below 0.14 s.
        EXPECT_GE(takes[i] - takes[i - 1], 0.1 - 1e-6);
        EXPECT_LT(takes[i] - takes[i - 1], 0.1 + 2 * kStep);
      }
      EXPECT_EQ(Find("Pile") != nullptr, c.pileStays);
      if (c.pileStays) {
        EXPECT_EQ(StorageOf(*Find("Pile")).ResourceCount(), c.pieces - c.carried);
      }
    }
    EXPECT_EQ(Carried().ResourceCount(), c.carried);
    // The pile may already have removed itself, so each name is looked up before it is destroyed.
    for (const char* name : {"Pile", "Player", "Ticker"})
      if (engine::SceneObject* object = Find(name)) Scene().Destroy(*object);
    // The rounds share the same Hash, so contents left in the record would come back in the next
    // round's pile.
    Record().StoredResourceList.Clear();
    Step();
  }
}

}  // namespace
