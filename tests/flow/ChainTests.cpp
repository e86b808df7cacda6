#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Island/IslandProgression.h"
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
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

using Names = std::vector<std::string>;
using ResourceType = ResourceManager::ResourceType;

engine::SceneObject* Below(engine::SceneObject& root, std::string_view name) {
  for (engine::Transform* child : root.GetTransform().Children()) {
    engine::SceneObject& object = child->GetSceneObject();
    if (object.Name() == name) return &object;
    if (engine::SceneObject* found = Below(object, name)) return found;
  }
  return nullptr;
}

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
    engine::SceneObject* found = Below(*Find(object), part);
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
    for (const glm::vec3& point : route)
      StepUntil([&] { return thumb_->SteerToward(point, 0.8f); }, 900);
    StepUntil(
        [&] {
          thumb_->SteerToward(there, 0.4f);
          return done();
        },
        maxFrames);
    thumb_->Release();
  }
  static glm::vec3 At(const engine::SceneObject& object) {
    return object.GetTransform().Position();
  }
  UnlockState HutState() { return Find("HutPlot")->GetComponent<EntityData>()->CurrentData->State; }

  // Empties both piles: bottles into the machine, cans into the bin.
  void ClearThePiles() {
    engine::SceneObject& input = Part("Recycler", "Input");
    const glm::vec3 front = At(input) + glm::vec3(-1.5f, 0.0f, -1.5f);
    for (std::string_view name : {"PileNorth", "PileSouth"}) {
      StorageBase& pile = Storage(*Find(name));
      while (!pile.IsEmpty()) {
        Go(
            {At(*Find(name))}, [&] { return carried_->IsFull() || pile.IsEmpty(); }, 1200);
        Go(
            {front, At(input)}, [&] { return Carried(ResourceType::TRASH_PLASTIC) == 0; }, 1200);
        Go(
            {At(*Find("CanBin"))}, [&] { return Carried(ResourceType::TRASH_METAL) == 0; }, 1200);
      }
    }
  }
  // Fetches the machine's plastic and pays it into the hut until it stands.
  void BuildTheHut() {
    engine::SceneObject& output = Part("Recycler", "Output");
    StorageBase& made = Storage(output);
    StorageBase& waiting = Storage(Part("Recycler", "Input"));
    // Enough for one trip: a full back, or all the machine will make.
    const auto loaded = [&] {
      return carried_->IsFull() || Carried(ResourceType::PLASTIC) >= 6 ||
             (Carried(ResourceType::PLASTIC) > 0 && made.IsEmpty() && waiting.IsEmpty());
    };
    const glm::vec3 front = At(output) + glm::vec3(0.0f, 0.0f, -2.0f);
    for (int trip = 0; trip < 4 && HutState() != UnlockState::Open; ++trip) {
      Go({front, At(output)}, loaded, 1800);
      Go(
          {front, At(*Find("HutPlot"))},
          [&] { return Carried(ResourceType::PLASTIC) == 0 || HutState() == UnlockState::Open; },
          1200);
    }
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

  ClearThePiles();
  BuildTheHut();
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
  EXPECT_EQ(Find("Archipelago")->GetComponent<IslandProgression>()->CurrentIslandIndex(), 1);
  EXPECT_EQ(Analytics(), (Names{"Level:1:Start", "Level:1:Complete", "Level:2:Start"}));
  EXPECT_EQ(ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false), 10);
}

}  // namespace
