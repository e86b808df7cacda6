#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

namespace {

// A recycling machine placed on the playground as the level is built, played with the
// on-screen stick only: trash from the pile goes into its input, comes out as material and is
// carried away. The machine's cycle follows the wall clock, which runs with game time here.
class RecyclingTest : public FlowScene {
 protected:
  static constexpr double kClockOrigin = 1577836800.0;

  RecyclingTest() {
    engine::Time::SetWallClock([] { return kClockOrigin + 5000.0 + engine::Time::GameTime(); });
  }
  ~RecyclingTest() override { engine::Time::SetWallClock(nullptr); }

  void PlayIslandWithMachine() {
    Start();
    Step(1);
    PlayLevels("Playground", "Playground");
    StepUntil([&] { return Find("Playground") != nullptr; }, kLoadedFrames);
    Load(R"({"template": "RecyclingMachine", "name": "Recycler",
             "transform": {"position": [2, 0, -11]},
             "fields": {
               "changer": {"InputResource": "TRASH_PLASTIC", "OutputResource": "PLASTIC",
                           "ChangeTime": 1.5},
               "input": {"Hash": "test-recycler-in"},
               "output": {"Hash": "test-recycler-out"}}})",
         Find("Playground"));
    Step(kLoadedFrames);
    ASSERT_TRUE(Shown("MainScreen"));
    player_ = Find("Player");
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
    carried_ = player_->GetComponentInChildren<PlayerInventory>();
  }
  engine::SceneObject& Part(std::string_view name) {
    for (const engine::Transform* child : Find("Recycler")->GetTransform().Children())
      if (child->GetSceneObject().Name() == name) return child->GetSceneObject();
    throw LoadFailed("the machine has no " + std::string(name));
  }
  StorageBase& Zone(std::string_view name) { return *Part(name).GetComponent<StorageBase>(); }
  // Steers through the points in turn, then on toward the last until `done` holds.
  void Walk(std::initializer_list<glm::vec3> points, const std::function<bool()>& done,
            int maxFrames) {
    auto next = points.begin();
    StepUntil(
        [&] {
          while (next + 1 != points.end() && thumb_->SteerToward(*next, 0.6f)) ++next;
          thumb_->SteerToward(*next, 0.6f);
          return next + 1 == points.end() && done();
        },
        maxFrames);
    thumb_->Release();
  }
  glm::vec3 At(std::string_view name) { return Part(name).GetTransform().Position(); }

  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
  PlayerInventory* carried_ = nullptr;
};

TEST_F(RecyclingTest, TrashDroppedAtTheMachineComesOutAsMaterialThePlayerCarriesAway) {
  PlayIslandWithMachine();
  constexpr ResourceType TRASH = ResourceType::TRASH_PLASTIC;
  constexpr ResourceType MADE = ResourceType::PLASTIC;
  StorageBase& input = Zone("Input");
  StorageBase& output = Zone("Output");

  const glm::vec3 pile = Find("PilePlastic")->GetTransform().Position();
  Walk(
      {pile}, [&] { return carried_->IsFull(); }, 900);
  const int32_t brought = carried_->GetResourceCount(TRASH);
  ASSERT_GT(brought, 0) << "the pile gave plastic trash";

  Walk(
      {At("Input")}, [&] { return !carried_->HasResourceByType(TRASH); }, 1800);
  EXPECT_FALSE(carried_->HasResourceByType(TRASH)) << "every piece went into the machine";

  // Stepping back, the player watches the machine work the pieces one by one.
  const glm::vec3 in = At("Input");
  const glm::vec3 out = At("Output");
  const glm::vec3 back{in.x, 0, in.z + 2.5f};
  Walk(
      {back}, [&] { return glm::distance(player_->GetTransform().Position(), back) < 0.7f; }, 300);
  const int32_t made = std::min(brought, output.MaxSize());
  StepUntil([&] { return output.ResourceCount() == made; }, (made + 1) * 100);
  EXPECT_EQ(input.ResourceCount(), brought - made);

  // Round the input's side and the machine's front to the output, where the material comes
  // onto the stack.
  const float aside = in.x - 2.0f;
  const float front = in.z - 2.3f;
  Walk(
      {{aside, 0, back.z}, {aside, 0, front}, {out.x, 0, front}, out},
      [&] { return !output.HasResourceByType(MADE); }, 1200);
  const int32_t picked = carried_->GetResourceCount(MADE);
  EXPECT_GE(picked, made) << "the player picked up what the machine had made";

  Walk(
      {{out.x, 0, front - 2}}, [] { return true; }, 600);
  EXPECT_EQ(carried_->GetResourceCount(MADE), picked) << "and carries it away";
  EXPECT_GE(carried_->GetResourceCount(MADE) + output.ResourceCount() + input.ResourceCount(),
            brought)
      << "one item of material for each piece of trash, none lost";
}

}  // namespace
