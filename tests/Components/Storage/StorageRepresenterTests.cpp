/*
 * Loads small scenes from JSON, drives them frame by frame and checks where storage items stand
 * during and after their slide into a cell. The first fixture reads placement back from the scene
 * graph: the parent of an item's model tells which cell it is in. The second builds a player
 * carrying a stack and watches what a changed count sets off: haptic pulses, the Max label and the
 * animator's Holding flag. Placement and pulses are read straight after an item is added, while
 * finished slides, the label and Holding are read after further frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Components/Storage/StorageFixture.h"
#include "Scripts/Components/Player/PlayerAnimator.h"
#include "Scripts/Components/Storage/ItemResourceView.h"
#include "Scripts/Components/Storage/StorageRepresenter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Text.h"

namespace {

using W = ResourceType;
constexpr W WOOD = W::WOOD;

class StorageRepresenterTest : public StorageFixture {
 protected:
  // The cell index of each item's model, -1 for a model under no cell.
  static std::vector<int> CellsOf(const StorageBase& storage) {
    std::vector<int> cells;
    for (const StorageBase::InventoryItem& item : storage.CurrentResourceList) {
      const engine::Transform* parent = item.Item->Transform()->Parent();
      const std::string name = parent ? parent->GetSceneObject().Name() : "";
      // A search from position 0 matches only at the front of the name, so "Cell2" gives 2 and
      // "MyCell2" gives -1. A cell named just "Cell" would make std::stoi throw, so cells need a
      // number in their name.
      cells.push_back(name.rfind("Cell", 0) == 0 ? std::stoi(name.substr(4)) : -1);
    }
    return cells;
  }
};

// The model starts 4 above its cell, so 4 times the share left is its local y: with 0.1 s and
// frames of 0.025 s that reads 4, 3, 2, 1, 0. The first frame still shows the full offset, which
// is why a slide of four frames takes five to arrive.
TEST_F(StorageRepresenterTest, TheSlideReachesTheCellInFlyTimeAndEndsOneFrameLater) {
  struct Case {
    float flyTime;
    // After each frame of 0.025 s: the share of the start offset left, and whether it slides.
    std::vector<std::pair<float, bool>> frames;
  };
  const std::vector<Case> cases = {
      {0.1f, {{1.0f, true}, {0.75f, true}, {0.5f, true}, {0.25f, true}, {0.0f, false}}},
      // No slide time arrives at once instead of dividing by zero.
      {0.0f, {{1.0f, true}, {0.0f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("FlyTime " + std::to_string(c.flyTime));
    engine::SceneObject& cell = Load(R"({"name": "Cell", "transform": {"position": [5, 0, 0]},
        "children": [{"name": "Model", "transform": {"position": [0, 4, 0]},
          "components": [{"type": "ItemResourceView"}]}]})");
    auto& view = *cell.GetComponentInChildren<ItemResourceView>();
    view.FlyTime = c.flyTime;
    view.StartFly();
    for (size_t i = 0; i < c.frames.size(); ++i) {
      Step(1, 0.025f);
      EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().y, 4.0f * c.frames[i].first)
          << "after frame " << i + 1;
      EXPECT_EQ(view.IsFlying(), c.frames[i].second) << "after frame " << i + 1;
    }
    // The cell itself is at x = 5, so a zero local position proves that the slide ends at the cell
    // and not at the world origin.
    EXPECT_EQ(view.GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(view.LerpValue(), 0.0f);
    Scene().Destroy(cell);
  }
}

TEST_F(StorageRepresenterTest, EachRepresenterPutsTheItemsInItsCells) {
  struct Case {
    std::string representer;
    int cells;
    std::vector<int> placed;
    // Expected number of log lines for three added items. With no cells at all three items lack a
    // place, yet still one line is expected.
    size_t lines;
  };
  const std::vector<Case> cases = {
      {"StorageRepresenter", 4, {0, 1, 2}, 0},
      {"RevertStorageRepresenter", 4, {0, 1, 2}, 0},
      {"StorageInvisible", 2, {0, 0, 0}, 0},
      {"StorageUnlocking", 1, {0, 0, 0}, 0},
      {"ResourceStackStorageRepresenter", 3, {0, 1, 2}, 0},
      // Too few cells: the extra items share the last one, said once however often it happens.
      {"StorageRepresenter", 2, {0, 1, 1}, 1},
      {"StorageRepresenter", 0, {-1, -1, -1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.representer + " with " + std::to_string(c.cells) + " cells");
    // Lines logged by earlier cases are still counted, so only the difference to this number
    // belongs to the current case.
    const size_t before = LinesWith("the extra items share the last cell");
    StorageBase& tray =
        StorageOf(Tray("StorageBase", "", c.cells, R"("Capacity": 3)", c.representer));
    Add(tray, {WOOD, WOOD, WOOD});
    EXPECT_EQ(CellsOf(tray), c.placed);
    EXPECT_EQ(LinesWith("the extra items share the last cell") - before, c.lines);
    // A model in flight is offset from its cell, so the positions below can only be compared once
    // the slide is over.
    StepUntil([&] { return !tray.CurrentResourceList.back().Item->ViewFlying(); }, 30);
    for (const StorageBase::InventoryItem& item : tray.CurrentResourceList) {
      // With no cells a model may have no parent, and then there is no position to compare with.
      if (const engine::Transform* cell = item.Item->Transform()->Parent()) {
        EXPECT_EQ(item.Item->Transform()->Position(), cell->Position());
      }
    }
    Scene().Destroy(tray.GetSceneObject());
  }
}

TEST_F(StorageRepresenterTest, AnOlderItemLeavingMovesEveryLaterOneDownACell) {
  StorageBase& tray = StorageOf(Tray("StorageBase", "", 3));
  Add(tray, {WOOD, W::METAL, WOOD});
  // Held by pointer because the index changes: this item is entry 1 now and entry 0 once the
  // oldest has left.
  const auto second = tray.CurrentResourceList[1].Item;
  StepUntil([&] { return !second->ViewFlying(); }, 30);
  tray.GetResource();
  EXPECT_EQ(CellsOf(tray), (std::vector<int>{0, 1}));
  // Changing cells starts a new slide: the item is moved from cell 1 to cell 0 at once in the
  // hierarchy, but its model still has to travel.
  EXPECT_TRUE(second->ViewFlying());
  StepUntil([&] { return !second->ViewFlying(); }, 30);
  EXPECT_EQ(second->Transform()->Position(), glm::vec3(0.0f));
}

class StoragePlayerTest : public StorageRepresenterTest {
 protected:
  // All three cells are loaded at (3, 3, 3), a place none of them should keep, so a column found
  // later must have been laid out by the representer.
  StoragePlayerTest() {
    // Set before the player loads, so that three items fill the stack exactly and the Max label
    // can be tested.
    Record().PlayerInventorySize = 3;
    Load(R"({"name": "Player", "components": [
        {"type": "PlayerInventory", "id": "inventory",
         "fields": {"_storageRepresenter": {"ref": "stack"}}},
        {"type": "PlayerAnimator", "id": "animator"}],
      "children": [
        {"name": "Model", "components": [{"type": "Animator"}]},
        {"name": "Max", "components": [{"type": "Text", "id": "max"}]},
        {"name": "Stack", "components": [{"type": "StoragePlayer", "id": "stack", "fields": {
           "CellList": [{"ref": "c0"}, {"ref": "c1"}, {"ref": "c2"}], "_verticalOffset": 0.5,
           "_storage": {"ref": "inventory"}, "MaxText": {"ref": "max"},
           "Animator": {"ref": "animator"}}}],
         "children": [
           {"name": "Cell0", "id": "c0", "transform": {"position": [3, 3, 3]}},
           {"name": "Cell1", "id": "c1", "transform": {"position": [3, 3, 3]}},
           {"name": "Cell2", "id": "c2", "transform": {"position": [3, 3, 3]}}]}]})");
    // The controller needs just the Holding parameter, since that is what the tests read back; its
    // single state only makes it complete.
    std::string error;
    auto controller = engine::AnimatorControllerParser::Parse(
        R"({"parameters": [{"name": "Holding", "type": "Bool"}],
            "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}],
            "defaultState": "Idle"})",
        error);
    EXPECT_TRUE(controller) << error;
    Animator().SetController(controller);
    Step();
  }

  StorageBase& Stack() { return *Find("Player")->GetComponent<StorageBase>(); }
  engine::Animator& Animator() { return *Find("Model")->GetComponent<engine::Animator>(); }
  engine::SceneObject& Max() { return *Find("Max"); }
  // A running total, so each test compares it with the sum of all changes so far.
  size_t Taps() { return engine::Haptics::Current().Pulses().size(); }
};

TEST_F(StoragePlayerTest, TheStackIsAColumnOfCellsAboveTheFirst) {
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Find(("Cell" + std::to_string(i)).c_str())->GetTransform().LocalPosition(),
              glm::vec3(0, 0.5f * static_cast<float>(i), 0));
  Add(Stack(), {WOOD, WOOD, WOOD});
  EXPECT_EQ(CellsOf(Stack()), (std::vector<int>{0, 1, 2}));
}

TEST_F(StoragePlayerTest, ItTapsOnEveryCountChangeShowsMaxWhenFullAndHoldsWhileCarrying) {
  EXPECT_FALSE(Max().ActiveSelf());
  EXPECT_FALSE(Animator().GetBool("Holding"));

  Add(Stack(), {WOOD, WOOD});
  // Two items added in one call still tap twice, because the count passes through 1 on its way to
  // 2.
  EXPECT_EQ(Taps(), 2u);
  Step();
  EXPECT_TRUE(Animator().GetBool("Holding"));
  EXPECT_FALSE(Max().ActiveSelf());

  Add(Stack(), {WOOD});
  EXPECT_EQ(Taps(), 3u) << "2 to 3 taps once";
  auto* representer = Find("Stack")->GetComponent<StorageRepresenter>();
  // Calls the representer directly with the same three items, which separates "was updated" from
  // "the count changed".
  representer->UpdateView(Stack().CurrentResourceList);
  EXPECT_EQ(Taps(), 3u) << "an update with an unchanged count does not tap";
  Step();
  EXPECT_TRUE(Max().ActiveSelf());
  EXPECT_EQ(Max().GetComponent<engine::Text>()->GetText(), "Max");

  // Three takes empty the stack, so both signs must go: it is no longer full and nothing is
  // carried.
  Stack().GetResource();
  Stack().GetResource();
  Stack().GetResource();
  Step();
  EXPECT_FALSE(Max().ActiveSelf());
  EXPECT_FALSE(Animator().GetBool("Holding"));
}

}  // namespace
