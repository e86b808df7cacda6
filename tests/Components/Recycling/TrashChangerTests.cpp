/*
 * Runs a recycling machine from an input storage to an output storage and checks when its cycles
 * start, end, wait and yield nothing. Build loads the machine, gives its animators a controller
 * and records the time of each cycle's end; a test then fills the input and emits LoadingComplete,
 * without which no cycle begins. Time moves only with the stepped frames, so cycle lengths can be
 * checked to within a few frames. The last test skips Build and loads faulty machines, expecting
 * each to be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Storage/StorageFixture.h"
#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/Components/Storage/StorageRepresenter.h"
#include "Scripts/System/GEMP.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/core/Time.h"

namespace {

using W = ResourceType;
constexpr W TRASH_PLASTIC = W::TRASH_PLASTIC;
constexpr W PLASTIC = W::PLASTIC;

// A machine turning TRASH_PLASTIC into PLASTIC, with an input zone of five cells and an output
// zone of `outputRoom`, and two animators ("Drum" and "Lamp") in its animation list. The wall
// clock the machine's cycle follows runs with game time here, so a cycle lasts what the frames
// say.
class TrashChangerTest : public StorageFixture {
 protected:
  static constexpr double kClockOrigin = 1577836800.0;

  TrashChangerTest() {
    // Real time plays no part: each stepped frame moves this clock by that frame's game time,
    // however fast the test runs.
    engine::Time::SetWallClock([] { return kClockOrigin + 1000.0 + engine::Time::GameTime(); });
  }
  // The clock is set through a static function and would outlive this fixture, so it is put back
  // for the tests that follow.
  ~TrashChangerTest() override { engine::Time::SetWallClock(nullptr); }

  // Every id is derived from `name`: "In" gives InZone, InStorage, InView and the cells In0, In1
  // and so on. MachineJson refers to InZone and OutZone by these ids, so the two must change
  // together.
  static std::string Zone(const std::string& name, const std::string& type, int capacity) {
    std::string json = R"({"name": ")" + name + R"(", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 1]}},
        {"type": "InputOutputStorageRepresent", "id": ")" +
                       name + R"(Zone", "fields": {"_type": ")" + type +
                       R"(", "_thisStorage": {"ref": ")" + name + R"(Storage"}}},
        {"type": "StorageBase", "id": ")" +
                       name + R"(Storage", "fields": {"Hash": ")" + name + R"(", "Capacity": )" +
                       std::to_string(capacity) + R"(, "_storageRepresenter": {"ref": ")" + name +
                       R"(View"}}},
        {"type": "StorageRepresenter", "id": ")" +
                       name + R"(View", "fields": {"CellList": )";
    // The cell references and the cell objects grow in step, so the ids match. For "In" with
    // capacity 2, `refs` names In0 and In1, and `cells` holds Cell0 at x = 0 and Cell1 at x = 1.
    std::string refs;
    std::string cells;
    for (int i = 0; i < capacity; ++i) {
      const std::string n = std::to_string(i);
      if (i) {
        refs += ", ";
        cells += ", ";
      }
      refs.append(R"({"ref": ")").append(name).append(n).append(R"("})");
      cells.append(R"({"name": "Cell)").append(n).append(R"(", "id": ")").append(name).append(n);
      cells.append(R"(", "transform": {"position": [)").append(n).append(", 0, 0]}}");
    }
    json.append("[").append(refs).append(R"(]}}], "children": [)").append(cells).append("]}");
    return json;
  }

  // The machine's JSON with `changerFields` (members) in its TrashChanger.
  static std::string MachineJson(const std::string& changerFields, int outputRoom) {
    // A comma follows `changerFields` directly, so it must hold at least one member and must not
    // end in a comma itself.
    return R"({"name": "Machine", "components": [
        {"type": "TrashChanger", "fields": {)" +
           changerFields + R"(,
          "_inputStorageZone": {"ref": "InZone"}, "_outputStorageZone": {"ref": "OutZone"},
          "_outputResourceCreatePivot": {"ref": "pivot"}}},
        {"type": "ChangerAnimation", "fields": {"_changer": {"ref": "Machine"},
          "_changerAnimatorList": [{"ref": "drum"}, {"ref": "lamp"}]}}],
      "id": "Machine",
      "children": [)" +
           Zone("In", "Input", 5) + ", " + Zone("Out", "Outpute", outputRoom) + R"(,
        {"name": "Pivot", "id": "pivot", "transform": {"position": [0, 2, 0]}},
        {"name": "Drum", "components": [{"type": "Animator", "id": "drum"}]},
        {"name": "Lamp", "components": [{"type": "Animator", "id": "lamp"}]}]})";
  }

  // Returns void because ASSERT_TRUE can only be used in a function that does.
  void Build(float changeTime, int outputRoom) {
    Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");
    Load(MachineJson(R"("InputResource": "TRASH_PLASTIC", "OutputResource": "PLASTIC",
                        "ChangeTime": )" +
                         std::to_string(changeTime),
                     outputRoom));
    // The animators get their controller before the first frame, so "State" exists by the time the
    // machine's animation can set it.
    for (const char* name : {"Drum", "Lamp"}) {
      std::string error;
      Animator(name).SetController(engine::AnimatorControllerParser::Parse(
          R"({"parameters": [{"name": "State", "type": "Int"}],
              "states": [{"name": "Still", "clip": {"length": 1, "loop": true}}],
              "defaultState": "Still"})",
          error));
      ASSERT_TRUE(error.empty()) << error;
    }
    Step();
    // Added before any test emits LoadingComplete, so `ends` misses no cycle.
    Changer().OnChangeEnd.Add([this] { ends.push_back(engine::Time::GameTime()); });
  }

  TrashChanger& Changer() { return *Find("Machine")->GetComponent<TrashChanger>(); }
  StorageBase& Input() { return *Find("In")->GetComponent<StorageBase>(); }
  StorageBase& Output() { return *Find("Out")->GetComponent<StorageBase>(); }
  engine::Animator& Animator(const char* name) {
    return *Find(name)->GetComponent<engine::Animator>();
  }
  // The drum's state comes first, then the lamp's, in the order of the machine's animator list.
  std::vector<int32_t> States() {
    return {Animator("Drum").GetInteger("State"), Animator("Lamp").GetInteger("State")};
  }

  // Game time of every cycle's end.
  std::vector<double> ends;
};

TEST_F(TrashChangerTest, NothingStartsBeforeTheLevelHasLoadedEvenWithAFullInput) {
  Build(0.5f, 3);
  Add(Input(), Kinds(5, TRASH_PLASTIC));
  // 120 frames are 2 seconds, time for four cycles of 0.5 seconds if the machine ran.
  Step(120);
  EXPECT_FALSE(Changer().IsWorking());
  EXPECT_EQ(Input().ResourceCount(), 5);
  EXPECT_TRUE(Output().IsEmpty());

  GEMP::Emit(GEMP::Events::LoadingComplete);
  Step();
  EXPECT_TRUE(Changer().IsWorking()) << "the first frame after loading starts a cycle";
  // The JSON of the zones names no resource kind, yet each is expected to answer with the
  // machine's kind for its side.
  EXPECT_EQ(Find("In")->GetComponent<InputOutputStorageRepresent>()->HandleResource(),
            TRASH_PLASTIC);
  EXPECT_EQ(Find("Out")->GetComponent<InputOutputStorageRepresent>()->HandleResource(), PLASTIC);
}

// Five pieces of trash and room for three: three come out a cycle apart, then the machine
// waits with two pieces left until an item is taken away. Each piece used up is gone from the
// scene, each item made lies in its output cell.
TEST_F(TrashChangerTest, AFullOutputHoldsTheMachineUntilAnItemIsTaken) {
  Build(1.5f, 3);
  Add(Input(), Kinds(5, TRASH_PLASTIC));
  // The Ref does not keep the object alive. It turns false once the piece is destroyed, which the
  // check after the third cycle relies on.
  const engine::Ref<engine::SceneObject> firstPiece =
      &Input().CurrentResourceList[0].Item->Transform()->GetSceneObject();
  GEMP::Emit(GEMP::Events::LoadingComplete);
  Step();
  ASSERT_TRUE(Changer().IsWorking());
  EXPECT_EQ(States(), (std::vector<int32_t>{1, 1})) << "both animators show the work";

  // Three cycles of 1.5 seconds take about 4.5 seconds, and the limit of 360 frames is 6 seconds.
  StepUntil([&] { return ends.size() == 3; }, 6 * 60);
  // A cycle ends on the first frame past its 1.5 s; the next starts at most a frame later.
  const double frame = 1.0 / 60.0;
  // Measured from one end to the next, a cycle may run over by a frame for ending and a frame for
  // starting again. The upper bound is 1.5 + 2.5 / 60, about 1.542 seconds, where the extra half
  // frame absorbs rounding.
  for (size_t i = 1; i < ends.size(); ++i) {
    EXPECT_GE(ends[i] - ends[i - 1], 1.5 - 1e-6) << "cycle " << i;
    EXPECT_LE(ends[i] - ends[i - 1], 1.5 + 2.5 * frame) << "cycle " << i;
  }
  EXPECT_FALSE(firstPiece) << "the piece used up is removed from the scene";

  // Four seconds would fit two more cycles, so a machine that ignored its full output would be
  // caught here.
  Step(4 * 60);
  EXPECT_EQ(ends.size(), 3u) << "a full output holds the machine";
  EXPECT_FALSE(Changer().IsWorking());
  EXPECT_EQ(States(), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(KindsOf(Input()), Kinds(2, TRASH_PLASTIC));
  EXPECT_EQ(KindsOf(Output()), Kinds(3, PLASTIC));
  // The storage's Hash is its zone's name, so "Out" finds the saved copy of the same three items.
  EXPECT_EQ(Saved("Out"), Kinds(3, PLASTIC));
  const auto& cells = Find("Out")->GetComponent<StorageRepresenter>()->CellList;
  for (size_t i = 0; i < 3; ++i) {
    // Items are created at the pivot, 2 units above the cells' row, so lying in a cell means the
    // model has completed its move.
    const engine::Transform* model = Output().CurrentResourceList[i].Item->Transform();
    ASSERT_NE(model, nullptr);
    EXPECT_LT(glm::distance(model->Position(), cells[i]->GetTransform().Position()), 1e-4f)
        << "item " << i << " lies in its cell";
  }

  // Taking one item leaves two in a storage of three, which is the only change before the machine
  // runs again.
  Output().GetResource();
  Step();
  EXPECT_TRUE(Changer().IsWorking()) << "room again: the next cycle starts at once";
  EXPECT_EQ(States(), (std::vector<int32_t>{1, 1}));
}

TEST_F(TrashChangerTest, ACycleWhosePieceWasTakenElsewhereMakesNothing) {
  Build(0.5f, 3);
  Add(Input(), {TRASH_PLASTIC});
  GEMP::Emit(GEMP::Events::LoadingComplete);
  Step();
  ASSERT_TRUE(Changer().IsWorking());
  // The cycle is already running when its only piece is taken out, so the machine finds the input
  // empty at the end.
  const StorageBase::InventoryItem taken = Input().GetResource();
  // The end is still announced for such a cycle: `ends` fills although no item is made.
  StepUntil([&] { return !ends.empty(); }, 60);
  EXPECT_TRUE(Output().IsEmpty()) << "nothing is made from nothing";
  EXPECT_EQ(States(), (std::vector<int32_t>{0, 0}));
  // The machine must destroy only a piece it used up; this one was handed to the caller and has to
  // keep its model.
  EXPECT_NE(taken.Item->Transform(), nullptr) << "a piece the machine did not use is not its own";
}

// A machine that could yield nothing is refused where it is written: one error line naming the
// file, the object and the field, and nothing of it stays in the scene.
TEST_F(TrashChangerTest, AMachineWithoutAYieldForItsTrashIsALoadError) {
  struct Case {
    std::string fields;
    std::string field;
    std::string why;
  };
  // Each row breaks one field and keeps the other valid, so the error can be blamed on the field
  // it names.
  const std::vector<Case> cases = {
      {R"("InputResource": "TRASH_PLASTIC", "OutputResource": "NONE")", "OutputResource",
       "the machine yields no resource kind"},
      {R"("InputResource": "TRASH_PLASTIC", "OutputResource": "GLASS")", "OutputResource",
       "the machine yields GLASS, which has no model in ResourceViewData"},
      {R"("InputResource": "NONE", "OutputResource": "PLASTIC")", "InputResource",
       "the machine takes no resource kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // Counted anew for every case, so each refusal must add exactly one line of its own.
    const size_t before = Log().lines.size();
    EXPECT_EQ(TryLoad(MachineJson(c.fields, 3)), nullptr);
    ASSERT_EQ(Log().lines.size(), before + 1);
    const std::string& line = Log().lines.back().text;
    // rfind with position 0 tests whether the line starts with this text; more may follow the
    // reason.
    EXPECT_EQ(line.rfind("inline: Machine: TrashChanger." + c.field + ": " + c.why, 0), 0u) << line;
    EXPECT_EQ(Find("Machine"), nullptr);
  }
}

}  // namespace
