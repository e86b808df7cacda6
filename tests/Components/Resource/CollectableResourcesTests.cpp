/*
 * Checks a pickup whose models fly to a point one unit above the collector and which pays its
 * resources once the last has landed. Init hands over the collector and the amount, and from then
 * on stepping frames does the rest, until the pickup removes itself. The second test destroys the
 * collector in mid-flight and expects the payment all the same.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "Scripts/Components/Resource/CollectableResources.h"
#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/Manager/ResourceManager.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

class CollectableResourcesTest : public GameFixture {
 protected:
  // Two models, 5 and 7 units from the point above a collector at (0, 0, 0).
  CollectableResources& Pickup() {
    return *Load(R"({"name": "Pickup",
        "components": [{"type": "CollectableResources",
                        "fields": {"Resources": [{"ref": "near"}, {"ref": "far"}]}}],
        "children": [{"name": "Near", "id": "near", "transform": {"position": [5, 1, 0]}},
                     {"name": "Far", "id": "far", "transform": {"position": [0, 1, -7]}}]})")
                .GetComponent<CollectableResources>();
  }
  static int Counts(bool transaction) {
    return ResourceManager::GetResourceCountByType(ResourceType::WOOD, transaction);
  }
};

TEST_F(CollectableResourcesTest, ModelsFlyToAboveTheCollectorAndPayOnceWhenAllHaveArrived) {
  engine::SceneObject& collector = Scene().CreateObject("Collector");
  CollectableResources& pickup = Pickup();
  const int main = Counts(false);
  const int transaction = Counts(true);
  BusRecorder bus;
  // Asked for before Init, so every message of the flight lands in this list, which keeps filling
  // as frames are stepped.
  const auto& updates = bus.Keep<UpdateResource_Message>();
  pickup.Init(collector.GetTransform(), PlayerResourceType(ResourceType::WOOD, 3));

  // 15 units a second over 60 frames is 0.25 a frame, which takes Near from x = 5 to 4.75.
  Step();
  // One frame at 15 units a second, straight at (0, 1, 0).
  EXPECT_NEAR(glm::distance(Find("Near")->GetTransform().Position(), glm::vec3(4.75f, 1, 0)), 0,
              1e-4f);
  // From 4.75 units away, 18 steps leave 0.25, the arrival distance. The tolerance of one frame
  // allows for the step on which that counts as reached.
  const int nearGone = StepUntil([&] { return !Find("Near"); }, 60);
  EXPECT_NEAR(nearGone, 19, 1) << "within 0.25 of the point after 4.75 units";
  EXPECT_TRUE(Find("Far"));
  EXPECT_TRUE(updates.empty()) << "nothing is paid while a model is still on its way";
  // Far has 7 units to cover, 28 frames from the start, so the limit of 60 is ample.
  StepUntil([&] { return !Find("Pickup"); }, 60);
  EXPECT_EQ(Counts(false), main + 3);
  EXPECT_EQ(Counts(true), transaction + 3);
  ASSERT_EQ(updates.size(), 2u) << "one change to each of the two counts";
  Step(10);
  EXPECT_EQ(Counts(false), main + 3) << "paid once";
}

TEST_F(CollectableResourcesTest, ACollectorThatGoesLeavesThemFlyingToWhereItStoodAndStillPays) {
  engine::SceneObject& collector = Scene().CreateObject("Collector");
  // Away from the origin, so flying on to (0, 1, 2) differs from falling back to a point at zero.
  collector.GetTransform().SetPosition({0, 0, 2});
  CollectableResources& pickup = Pickup();
  const int main = Counts(false);
  pickup.Init(collector.GetTransform(), PlayerResourceType(ResourceType::WOOD, 2));
  // Five frames cover 1.25 units, so both models are still in the air when the collector goes.
  Step(5);
  Scene().Destroy(collector);
  StepUntil([&] { return !Find("Pickup"); }, 60);
  EXPECT_EQ(Counts(false), main + 2);
}

}  // namespace
