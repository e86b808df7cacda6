/*
 * Puts a trigger area between its own storage and a visitor's stack and checks which items change
 * hands, how far apart in game time, and what value each event carries. Build() loads both objects
 * from JSON and collects the area's two events in one list; the tests then fill the storages, emit
 * LoadingComplete, move the visitor and step the physics. The order matters: until LoadingComplete
 * is emitted the area does nothing, even with a visitor inside. A value of 1 marks an item moved,
 * 0 a try that moved none.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Components/Storage/StorageFixture.h"
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/System/GEMP.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/core/Time.h"

namespace {

using W = ResourceType;
constexpr W WOOD = W::WOOD;
constexpr W METAL = W::METAL;
// One physics step per frame.
constexpr float kStep = 0.02f;

// A tray area of the given type moving WOOD, with its own storage of `capacity` and a lid, and
// a visitor carrying a stack of PlayerInventorySize, standing away from it until Enter().
class InputOutputStorageRepresentTest : public StorageFixture {
 protected:
  // The visitor's room goes into the progress record before the visitor is loaded. `type` is
  // pasted into the JSON unescaped, so it has to be the exact spelling the component knows, as in
  // the tests' "Input" and "Outpute".
  void Build(const std::string& type, int capacity, int visitorRoom) {
    Record().PlayerInventorySize = visitorRoom;
    Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");
    // References such as "tray" and "lid" point at ids declared further down in the same JSON. The
    // ids "view" and "c0" to "c2" come again in the visitor's JSON, so each Load() has to resolve
    // references within its own text.
    std::string json = R"({"name": "Area", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "InputOutputStorageRepresent", "fields": {"_type": ")";
    json += type;
    json += R"(", "_thisStorage": {"ref": "tray"}}},
        {"type": "HandleResourceIniter", "fields": {"_handleResource": "WOOD"}},
        {"type": "Animator", "id": "lid"},
        {"type": "LidAnimatorController", "fields": {
          "InOutStorageRepresentor": {"ref": "Area"}, "LidAnimator": {"ref": "lid"}}}],
      "id": "Area",
      "children": [{"name": "Tray", "components": [
        {"type": "StorageBase", "id": "tray", "fields": {"Hash": "tray", "Capacity": )";
    json += std::to_string(capacity);
    json += R"(, "_storageRepresenter": {"ref": "view"}}},
        {"type": "StorageRepresenter", "id": "view", "fields": {"CellList": )";
    json += CellRefs(3);
    json += R"(}}], "children": )";
    json += CellChildren(3);
    json += "}]}";
    Load(json);
    Load(R"({"name": "Visitor", "transform": {"position": [10, 0, 0]}, "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody"},
        {"type": "PlayerInventory", "fields": {"_storageRepresenter": {"ref": "view"}}},
        {"type": "StorageRepresenter", "id": "view", "fields": {"CellList": )" +
         CellRefs(3) + R"(}}], "children": )" + CellChildren(3) + "}");
    std::string error;
    Lid().SetController(engine::AnimatorControllerParser::Parse(
        R"({"parameters": [{"name": "State", "type": "Int"}],
            "states": [{"name": "Shut", "clip": {"length": 1, "loop": true}}],
            "defaultState": "Shut"})",
        error));
    // Neither value the tests look for, so a 1 or 0 read later was written after this line.
    Lid().SetInteger("State", -1);
    // Takes and gives land in the same list, so an empty list means that neither event fired.
    Area().OnResourceTaken.Add([this](int32_t v) { events.emplace_back(v, Now()); });
    Area().OnResourceGiven.Add([this](int32_t v) { events.emplace_back(v, Now()); });
    Step(1, kStep);
  }

  InputOutputStorageRepresent& Area() {
    return *Find("Area")->GetComponent<InputOutputStorageRepresent>();
  }
  engine::Animator& Lid() { return *Find("Area")->GetComponent<engine::Animator>(); }
  StorageBase& Own() { return *Area().Storage(); }
  StorageBase& Visitor() { return StorageOf(*Find("Visitor")); }
  // The area's box reaches from -1 to 1 on x, so 0.5 puts the visitor's centre well inside. The
  // area notices on a later Step(), not here.
  void Enter() { Find("Visitor")->GetTransform().SetPosition(glm::vec3(0.5f, 0, 0)); }
  static double Now() { return engine::Time::GameTime(); }

  // (value, game time) of every event of the area, in order.
  std::vector<std::pair<int32_t, double>> events;
};

TEST_F(InputOutputStorageRepresentTest, AnInputAreaTakesTheOldestOfItsKindOnePerDelayUntilFull) {
  Build("Input", 2, 3);
  // METAL is the oldest item, so the area has to pass over it to reach its own kind.
  Add(Visitor(), {METAL, WOOD, WOOD});
  // Copied before the move, as the visitor's list no longer has this entry afterwards. Comparing
  // it later proves that the older WOOD itself moved, not the younger one or a new item of the
  // same kind.
  const auto firstWood = Visitor().CurrentResourceList[1].Item;
  Enter();
  Step(10, kStep);
  EXPECT_TRUE(events.empty()) << "inert until loading is complete";
  EXPECT_TRUE(Own().IsEmpty());

  // The visitor is already inside, so the first item must move without a fresh entry.
  GEMP::Emit(GEMP::Events::LoadingComplete);
  Step(1, kStep);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, 1);
  EXPECT_EQ(Own().CurrentResourceList[0].Item, firstWood);
  EXPECT_EQ(KindsOf(Visitor()), (Kinds{METAL, WOOD}));
  EXPECT_EQ(Lid().GetInteger("State"), 1);

  StepUntil([&] { return events.size() == 2; }, 20);
  EXPECT_EQ(events[1].first, 1);
  const double gap = events[1].second - events[0].second;
  // Items move on physics steps, so the 0.1 s delay can only end on one: the gap may run up to two
  // steps over, below 0.14 s. The 1e-6 absorbs rounding in the summed step times.
  EXPECT_GE(gap, 0.1 - 1e-6);
  EXPECT_LT(gap, 0.1 + 2 * kStep);
  EXPECT_EQ(KindsOf(Own()), (Kinds{WOOD, WOOD}));
  EXPECT_EQ(KindsOf(Visitor()), Kinds{METAL});
  EXPECT_EQ(Saved("tray"), (Kinds{WOOD, WOOD}));

  // Full now: after the delay every physics step tries, and says 0.
  events.clear();
  // Ten steps make 0.2 s, and about half of that passes in the delay after the last move, which
  // leaves room for at least three tries.
  Step(10, kStep);
  ASSERT_GE(events.size(), 3u);
  for (const auto& [value, time] : events) EXPECT_EQ(value, 0);
  EXPECT_EQ(Lid().GetInteger("State"), 0);
  EXPECT_EQ(KindsOf(Visitor()), Kinds{METAL});
}

TEST_F(InputOutputStorageRepresentTest, AnOutputAreaGivesItsKindUntilTheVisitorIsFull) {
  Build("Outpute", 3, 1);
  // The visitor has room for one item, so of the two WOOD one must stay behind, along with the
  // METAL that is not the area's kind.
  Add(Own(), {METAL, WOOD, WOOD});
  GEMP::Emit(GEMP::Events::LoadingComplete);
  Enter();
  StepUntil([&] { return !events.empty(); }, 5);
  EXPECT_EQ(events[0].first, 1);
  EXPECT_EQ(KindsOf(Visitor()), Kinds{WOOD});
  EXPECT_EQ(KindsOf(Own()), (Kinds{METAL, WOOD}));

  // Twelve steps last 0.24 s, longer than the delay, so the last event comes from a new try and
  // not from the first move.
  Step(12, kStep);
  EXPECT_EQ(events.back().first, 0) << "the visitor is full";
  EXPECT_EQ(KindsOf(Own()), (Kinds{METAL, WOOD}));

  // Walking off ends the tries.
  Find("Visitor")->GetTransform().SetPosition(glm::vec3(10, 0, 0));
  Step(1, kStep);
  // Counted after one step, in which the area may still notice the exit, so that an event from
  // that step does not fail the test.
  const size_t left = events.size();
  Step(5, kStep);
  EXPECT_EQ(events.size(), left);
}

TEST_F(InputOutputStorageRepresentTest, AnAreaNeverTradesWithThePilesAndTraysAroundIt) {
  Build("Input", 3, 3);
  // A pile's volume and a placed tray's body overlap the area, both holding its kind.
  engine::SceneObject& pile = Load(R"({"name": "Pile", "transform": {"position": [1.5, 0, 0]},
      "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
                     {"type": "StorageGarbage"}]})");
  engine::SceneObject& tray = Load(R"({"name": "Neighbour", "transform": {"position": [0, 0, 1]},
      "components": [{"type": "BoxCollider"}, {"type": "StorageBase",
                      "fields": {"Hash": "neighbour", "Capacity": 3}}]})");
  Step(1, kStep);
  // The area is empty and has room for three, so a shortage of WOOD or of space cannot be what
  // keeps it idle.
  Add(StorageOf(pile), {WOOD, WOOD});
  Add(StorageOf(tray), {WOOD});
  GEMP::Emit(GEMP::Events::LoadingComplete);
  // 0.4 s is several delays long, time enough for a wrong trade to show.
  Step(20, kStep);
  EXPECT_TRUE(events.empty()) << "nobody came by";
  EXPECT_TRUE(Own().IsEmpty());
  EXPECT_EQ(StorageOf(pile).ResourceCount(), 2);
  EXPECT_EQ(StorageOf(tray).ResourceCount(), 1);

  Add(Visitor(), {WOOD});
  Enter();
  StepUntil([&] { return !Own().IsEmpty(); }, 10);
  EXPECT_EQ(KindsOf(Own()), Kinds{WOOD});
  // Only the visitor's stack had this one item to lose, so its being empty shows where the area's
  // WOOD came from.
  EXPECT_TRUE(Visitor().IsEmpty()) << "the one who walked in is served";
}

}  // namespace
