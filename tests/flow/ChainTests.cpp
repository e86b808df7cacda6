#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Tutorial/TutorialGuide.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "analytics/AnalyticsFile.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

using Names = std::vector<std::string>;
using ResourceType = ResourceManager::ResourceType;

// A new game on the chain of islands, played with the on-screen stick only: the shore's trash
// goes onto the character's back, its bottles through the recycling machine and its cans into
// the bin, the machine's plastic pays for the hut, and the finished shore lets the grove rise.
class ChainTest : public FlowScene {
 protected:
  // The pay-in delays run on the wall clock, which a headless run outpaces.
  ChainTest() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~ChainTest() override { engine::Time::SetWallClock(nullptr); }

  void Play() {
    player_ = &LoadIsland("Archipelago");
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
    carried_ = player_->GetComponentInChildren<PlayerInventory>();
    ASSERT_NE(carried_, nullptr);
  }
  engine::SceneObject& Part(std::string_view object, std::string_view part) {
    engine::SceneObject* found = Find(object)->FindInChildren(part);
    if (!found) throw LoadFailed(std::string(object).append(" has no ").append(part));
    return *found;
  }
  StorageBase& Storage(engine::SceneObject& object) {
    return *object.GetComponentInChildren<StorageBase>(true);
  }
  int32_t Carried(ResourceType kind) const { return carried_->GetResourceCount(kind); }
  // Steers through the waypoints to the last one and stands there until `done` holds.
  void Go(std::vector<glm::vec3> route, const std::function<bool()>& done, int maxFrames) {
    const glm::vec3 there = route.back();
    route.pop_back();
    for (const glm::vec3& point : route) {
      if (StepUntil([&] { return thumb_->SteerToward(point, 0.8f); }, 900) < 900) continue;
      const glm::vec3 here = At(*player_);
      ADD_FAILURE() << "stuck at (" << here.x << ", " << here.z << ") short of the waypoint ("
                    << point.x << ", " << point.z << ")";
    }
    const int frames = StepUntil(
        [&] {
          thumb_->SteerToward(there, 0.4f);
          return done();
        },
        maxFrames);
    thumb_->Release();
    if (frames < maxFrames) return;
    const glm::vec3 here = At(*player_);
    ADD_FAILURE() << "stuck at (" << here.x << ", " << here.z << ") on the way to (" << there.x
                  << ", " << there.z << ") carrying " << carried_->ResourceCount()
                  << " items, the machine holding "
                  << Storage(Part("Recycler", "Input")).ResourceCount() << " in and "
                  << Storage(Part("Recycler", "Output")).ResourceCount() << " out";
  }
  static glm::vec3 At(const engine::SceneObject& object) {
    return object.GetTransform().Position();
  }
  UnlockState HutState() { return Find("HutPlot")->GetComponent<EntityData>()->CurrentData->State; }

  // The way to a crate's front from wherever the player is: round the machine's outer side
  // (`side` -1 west, 1 east) when coming from behind it.
  std::vector<glm::vec3> Around(engine::SceneObject& crate, float side, glm::vec3 front) {
    const glm::vec3 at = At(crate);
    if (At(*player_).z < at.z) return {at + glm::vec3(0.0f, 0.0f, -2.6f), front};
    return {at + glm::vec3(1.9f * side, 0.0f, 2.0f), at + glm::vec3(1.9f * side, 0.0f, -1.5f),
            front};
  }
  // One errand a player would run next on the shore, each until it is done: bottles to the
  // machine while it has room, cans to a bin with room, the machine's plastic to the hut, and
  // otherwise more trash from the nearest pile that has some.
  void RunAnErrand() {
    engine::SceneObject& input = Part("Recycler", "Input");
    engine::SceneObject& output = Part("Recycler", "Output");
    StorageBase& machine = Storage(input);
    StorageBase& made = Storage(output);
    // The crates are solid; their zones reach a metre in front of them, where the player stands.
    const glm::vec3 atInput = At(input) + glm::vec3(0.0f, 0.0f, -1.1f);
    const glm::vec3 atOutput = At(output) + glm::vec3(0.0f, 0.0f, -1.1f);
    // Round the output crate's far side on the way to the hut.
    const glm::vec3 aside = At(output) + glm::vec3(1.9f, 0.0f, -1.5f);
    const glm::vec3 behind = At(output) + glm::vec3(1.9f, 0.0f, 2.0f);
    if (Carried(ResourceType::TRASH_PLASTIC) > 0 && !machine.IsFull())
      return Go(
          Around(input, -1.0f, atInput),
          [&] { return Carried(ResourceType::TRASH_PLASTIC) == 0 || machine.IsFull(); }, 600);
    for (std::string_view name : {"CanBin", "CanBin2"}) {
      StorageBase& bin = Storage(*Find(name));
      if (Carried(ResourceType::TRASH_METAL) == 0 || bin.IsFull()) continue;
      return Go(
          {At(*Find(name))},
          [&] { return Carried(ResourceType::TRASH_METAL) == 0 || bin.IsFull(); }, 600);
    }
    if (Carried(ResourceType::PLASTIC) > 0 && (made.IsEmpty() || carried_->IsFull()))
      return Go(
          {aside, behind, At(*Find("HutPlot"))},
          [&] { return Carried(ResourceType::PLASTIC) == 0 || HutState() == UnlockState::Open; },
          900);
    if (!made.IsEmpty() && !carried_->IsFull())
      return Go(
          Around(output, 1.0f, atOutput), [&] { return made.IsEmpty() || carried_->IsFull(); },
          600);
    for (std::string_view name : {"PileWest", "PileSouth", "PileNorth", "PileCove"}) {
      // An emptied pile is taken away.
      engine::SceneObject* heap = Find(name);
      if (!heap || carried_->IsFull()) continue;
      const glm::vec3 there = At(*heap);
      return Go(
          {there}, [&] { return carried_->IsFull() || !Find(name); }, 900);
    }
    // Nothing to carry yet: wait at the machine for its next item.
    Go(
        Around(output, 1.0f, atOutput), [&] { return !made.IsEmpty(); }, 600);
  }
  void FinishTheShore() {
    for (int errand = 0; errand < 60 && HutState() != UnlockState::Open; ++errand) RunAnErrand();
  }
  Names Analytics() const { return AnalyticsFile::EventNames(Folder()); }
  int32_t GroveRise() {
    return Find("Grove")->GetComponent<engine::Animator>()->GetInteger("State");
  }

  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
  PlayerInventory* carried_ = nullptr;
};

TEST_F(ChainTest, TheShoreIsFinishedWithTheStickAloneAndTheGroveRisesOnceForGood) {
  Play();
  const auto* guide = Find("Shore")->GetComponent<TutorialGuide>();
  ASSERT_EQ(guide->CurrentStep(), 0) << "a new game starts the guide at its first step";

  // The shore's exit is shut until it is finished.
  for (int frame = 0; frame < 600; ++frame) {
    thumb_->SteerToward({16.0f, 0.0f, 0.0f}, 0.5f);
    Step();
  }
  EXPECT_LT(At(*player_).x, 12.0f) << "the character walked off the unfinished shore";
  thumb_->Release();

  FinishTheShore();
  ASSERT_EQ(HutState(), UnlockState::Open);
  EXPECT_EQ(guide->CurrentStep(), -1) << "paying for the hut is the guide's last step";
  EXPECT_EQ(DataManager::PlayerData()->TutorialLevel, 1);

  StepUntil([&] { return GroveRise() == 1; }, 600);
  Step(300);
  EXPECT_EQ(Analytics(), (Names{"Level:1:Start", "Level:1:Complete", "Level:2:Start"}));
  EXPECT_EQ(ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false), 10);
  std::string error;
  const auto saved = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->EntityDataList.Find("shore-hut")->State, UnlockState::Open);

  // A new process: the saved states finish the shore while loading, the grove stands risen at
  // once, and nothing is reported a second time.
  thumb_.reset();
  RestartProcess();
  engine::Analytics::Current().Initialize();
  Play();
  EXPECT_EQ(GroveRise(), 2);
  EXPECT_EQ(Find("Shore")->GetComponent<TutorialGuide>()->CurrentStep(), -1)
      << "a returning player is past the first steps";
  EXPECT_EQ(Find("Archipelago")->GetComponent<IslandProgression>()->CurrentIslandIndex(), 1);
  EXPECT_EQ(Analytics(), (Names{"Level:1:Start", "Level:1:Complete", "Level:2:Start"}));
  EXPECT_EQ(ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false), 10);

  // Over the bridge onto the grove, to the workshop's pad: the investing panel comes up.
  thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
  const glm::vec3 pad = At(Find("Workshop")->GetComponentInChildren<Builder>()->GetSceneObject());
  Go(
      {{10.0f, 0.0f, 3.0f}, {11.5f, 0.0f, 0.0f}, {16.0f, 0.0f, 0.0f}, {22.0f, 0.0f, 0.0f}, pad},
      [&] { return Shown("UIEntityBuildingInvestPanel"); }, 900);

  // With the wood for it, the pick station raises the pick and the grove's rocks give way to it.
  ResourceManager::AddResourceByType(ResourceType::WOOD, 3, false);
  const glm::vec3 station = Find("PickStation")->GetTransform().TransformPoint({0.0f, 0.0f, -1.4f});
  Go(
      {{30.0f, 0.0f, 0.0f}, station}, [&] { return Shown("UIEntityUpgradeEquipmentPanel"); }, 900);
  engine::PointerEvents::Click(
      *Find("UIEntityUpgradeEquipmentPanel")->FindInChildren("UpgradeButton"), {0, 0});
  ASSERT_EQ(player_->GetComponent<PlayerEquipment>()->GetEquipmentLevel(EquipmentType::Pick), 1);
  ResourceArea& rock = *Find("Rock1")->GetComponentInChildren<ResourceArea>();
  Go(
      {{33.0f, 0.0f, -3.0f}, At(*Find("Rock1"))}, [&] { return rock.HittedTimes() > 0; }, 900);
}

// The guide picks up at the step the player had reached when the game stopped; the stack on
// the back is not saved, so a step that unloads it goes back to the pile.
TEST_F(ChainTest, TheGuideResumesWhereThePlayerWasAndAnEmptyBackUnloadsNothing) {
  Play();
  Go(
      {At(*Find("PileWest"))}, [&] { return carried_->IsFull(); }, 900);
  const auto& guide = *Find("Shore")->GetComponent<TutorialGuide>();
  Step(1);
  ASSERT_EQ(guide.CurrentStep(), 1) << "a full stack ends the first step";
  Engine().SetApplicationPaused(true);

  thumb_.reset();
  RestartProcess();
  Play();
  EXPECT_EQ(Find("Shore")->GetComponent<TutorialGuide>()->CurrentStep(), 0);
}

}  // namespace
