/*
 * Places the building templates in a level and buys them as a player would, checking which parts
 * are shown, what the ledger holds and which unlock state results. Place loads the template under
 * a fresh level root, Hold fills the ledger, StandAt puts the player on a pad, and PressUntil
 * emits the investing event until a state is reached. The order matters: a press counts only for a
 * player already on the pad, so StandAt comes before PressUntil. State is read from the EntityData
 * of the named object, visibility through a path below the level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Components/Resource/FlightFixture.h"
#include "Scripts/Components/Building/BuildCell.h"
#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

namespace {

// The level designer's building templates placed under a level root, and a player who walks
// onto their pads and presses the investing button, as the game screen's button does.
class BuildTemplatesTest : public FlightFixture {
 protected:
  // The ticker object carries CustomUpdate for the whole scene. The hero starts 20 units out, so
  // that no pad placed at the origin is entered before a test asks for it.
  BuildTemplatesTest() {
    Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");
    Load(R"({"name": "Hero", "transform": {"position": [20, 0, 0]},
        "components": [{"type": "Rigidbody"}, {"type": "PlayerMediator"}],
        "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]})");
  }

  // `placement` is the template entry, as a level writes it.
  void Place(const std::string& placement) {
    // Lines logged before the placement are skipped, so that only the template's own loading and
    // first three frames can fail the test.
    const size_t before = Log().lines.size();
    Load(std::string(R"({"name": "Level", "components": [{"type": "CellInitializer"}],
        "children": [)")
             .append(placement)
             .append("]}"));
    Step(3);
    for (size_t i = before; i < Log().lines.size(); ++i)
      ADD_FAILURE() << "placing logged: " << Log().lines[i].text;
  }
  void StandAt(glm::vec3 at) {
    Find("Hero")->GetTransform().SetPosition(at);
    Step(3);
  }
  // Presses the button once for every kind until `done`, as a player keeps tapping.
  void PressUntil(const std::function<bool()>& done) {
    StepUntil(
        [&] {
          GEMP::Emit(GEMP::Events::ButtonBuildingInvest_Clicked);
          return done();
        },
        600);
  }
  static void Hold(ResourceType kind, int32_t count) {
    ResourceManager::AddResourceByType(kind, count, false);
  }
  static int32_t Held(ResourceType kind) {
    return ResourceManager::GetResourceCountByType(kind, false);
  }
  UnlockState StateOf(const std::string& object) {
    return Find(object)->GetComponent<EntityData>()->CurrentData->State;
  }
  // Whether the object at this path of names below the level is shown.
  bool Shown(const std::string& path) {
    const engine::SceneObject* object = Find("Level");
    // Each pass takes one name and looks for it among the direct children. For
    // "Workshop/Stage1/Pad" the pieces start at 0, 9 and 16; the last ends at the path's length,
    // 19, so from becomes 20 and the loop stops. A name that is not found leaves object null,
    // which also ends it.
    for (size_t from = 0; object && from <= path.size();) {
      const size_t to = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, to - from);
      const engine::SceneObject* parent = object;
      object = nullptr;
      for (const engine::Transform* child : parent->GetTransform().Children())
        if (child->GetSceneObject().Name() == name) object = &child->GetSceneObject();
      from = to + 1;
    }
    // A missing object counts as not shown, and so does one under a hidden parent. A misspelt path
    // therefore passes an EXPECT_FALSE, which is why the same paths are also expected to be shown
    // at another point.
    return object && object->ActiveInHierarchy();
  }
};

TEST_F(BuildTemplatesTest, AWorkshopIsPaidStageByStageThroughTheBuildersPad) {
  Place(R"({"template": "BuildSite", "name": "Workshop", "fields": {
      "state": {"CurrentData": {"Hash": "ws"}},
      "stage1State": {"CurrentData": {"Hash": "ws-1"}},
      "stage2State": {"CurrentData": {"Hash": "ws-2"}},
      "stage3State": {"CurrentData": {"Hash": "ws-3"}}}})");
  EXPECT_TRUE(Shown("Workshop/Stage1/Pad"));
  EXPECT_FALSE(Shown("Workshop/Stage2/Pad")) << "a later stage waits for the one before";
  EXPECT_FALSE(Shown("Workshop/Model/Look/Walls"));

  // Exactly the price of the three stages together, since both counts must come out at 0 below.
  Hold(ResourceType::WOOD, 20);
  Hold(ResourceType::METAL, 15);
  StandAt(Find("Stage1")->GetTransform().Position());
  PressUntil([&] { return StateOf("Stage1") == UnlockState::Open; });
  Step(40);
  EXPECT_EQ(Find("Workshop")->GetComponent<BuildCell>()->BuildState(), 1);
  EXPECT_TRUE(Shown("Workshop/Model/Look/Walls"));
  EXPECT_FALSE(Shown("Workshop/Stage1/Pad"));
  EXPECT_TRUE(Shown("Workshop/Stage2/Pad")) << "the next stage's pad takes its place";
  EXPECT_EQ(StateOf("Workshop"), UnlockState::Locked);

  // The player has not moved since the first stage: the pads of the later stages come up under the
  // same spot, so pressing alone pays for both.
  PressUntil([&] { return StateOf("Stage3") == UnlockState::Open; });
  Step(40);
  EXPECT_EQ(Held(ResourceType::WOOD), 0);
  EXPECT_EQ(Held(ResourceType::METAL), 0);
  EXPECT_TRUE(Shown("Workshop/Model/Look/Flag"));
  EXPECT_FALSE(Shown("Workshop/Stage3/Pad"));
  EXPECT_EQ(StateOf("Workshop"), UnlockState::Open) << "the building's own cell reports it done";
}

TEST_F(BuildTemplatesTest, AHouseOpensThroughItsPadAndPilesCoinsUntilItsPileIsFull) {
  Place(R"({"template": "HouseSite", "name": "Home",
      "fields": {"state": {"CurrentData": {"Hash": "home"}}, "house": {"_cashGenerateTime": 0.2}}})");
  EXPECT_TRUE(Shown("Home/Pad"));
  EXPECT_FALSE(Shown("Home/Built"));
  Hold(ResourceType::WOOD, 12);
  StandAt(Find("Home")->GetTransform().Position());
  PressUntil([&] { return StateOf("Home") == UnlockState::Open; });
  // Back off the pad, so that the player does not pick up the coins while they are counted.
  StandAt({20, 0, 0});
  auto onPile = [&] {
    size_t elements = 0;
    for (const auto& stack : Find("Pile")->GetComponent<StackRepresenter>()->VerticalStacks())
      elements += stack.ElementStack.size();
    return elements;
  };
  StepUntil([&] { return onPile() == 1; }, 30);
  EXPECT_TRUE(Shown("Home/Built"));
  EXPECT_FALSE(Shown("Home/Pad"));
  // The pile holds as many as its storage can.
  StepUntil([&] { return onPile() == 12; }, 60 * 4);
  // Another 60 frames, several times the 0.2 generating time, would show a thirteenth coin if the
  // full pile still took any.
  Step(60);
  EXPECT_EQ(onPile(), 12u);
}

TEST_F(BuildTemplatesTest, AFountainPaidInCoinsGivesItsRewardOnce) {
  Place(R"({"template": "DecorationSite", "name": "Fountain",
      "fields": {"state": {"CurrentData": {"Hash": "fountain"}}}})");
  Hold(ResourceType::CURRENCY, 30);
  // Read after Hold, which adds to the balance rather than setting it, so the checks below compare
  // differences and do not rely on an empty start.
  const int32_t coins = Held(ResourceType::CURRENCY);
  const int32_t eco = Held(ResourceType::ECO_POINT);
  StandAt(Find("Fountain")->GetTransform().Position());
  PressUntil([&] { return StateOf("Fountain") == UnlockState::Open; });
  Step(30);
  EXPECT_EQ(Held(ResourceType::CURRENCY), coins - 20);
  EXPECT_EQ(Held(ResourceType::ECO_POINT), eco + 5);
  EXPECT_TRUE(Shown("Fountain/Built"));
  // Announces Open a second time on a fountain that is already open; the reward must not be paid
  // again.
  Find("Fountain")->GetComponent<EntityData>()->ChangeState(UnlockState::Open);
  EXPECT_EQ(Held(ResourceType::ECO_POINT), eco + 5) << "once";
}

}  // namespace
