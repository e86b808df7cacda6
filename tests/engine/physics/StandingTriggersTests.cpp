#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "flow/FlowScene.h"

namespace {

// Notes every collider it hears about that does not move: a standing trigger should hear none.
class StandingListener : public engine::Component {
 public:
  explicit StandingListener(std::vector<std::string>& heard) : heard_(heard) {}
  void OnTriggerEnter(engine::Collider& other) override { Note(other); }
  void OnTriggerStay(engine::Collider& other) override { Note(other); }

 private:
  void Note(const engine::Collider& other) {
    if (!other.BelongsToMovingBody())
      heard_.push_back(GetSceneObject().Name() + " hears " + other.GetSceneObject().Name());
  }
  std::vector<std::string>& heard_;
};

// The real tutorial island, left alone after loading: its piles, trays, stations and areas stand
// on the ground and beside each other, and none of that is a visitor.
class StandingTriggersTest : public FlowScene {};

TEST_F(StandingTriggersTest, TheTutorialIslandsStandingTriggersHearNothingButWhatMoves) {
  Start();
  Step(kLoadedFrames);
  std::vector<std::string> heard;
  size_t listening = 0;
  for (engine::Collider* collider : Scene().FindObjectsOfType<engine::Collider>()) {
    if (!collider->IsTrigger() || collider->BelongsToMovingBody()) continue;
    collider->GetSceneObject().AddComponent<StandingListener>(heard);
    ++listening;
  }
  EXPECT_GE(listening, 4u) << "the piles' and trays' triggers at least";
  Step(60);
  EXPECT_EQ(heard, std::vector<std::string>{});
}

}  // namespace
