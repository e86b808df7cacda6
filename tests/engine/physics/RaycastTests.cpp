/*
 * Checks collider bounds and ray queries against the physics world, using objects that are mostly
 * loaded from JSON templates through the scene fixture. The bounds test shows how a collider's
 * fields combine with its object's transform. The ray tests cover order, distance, layer masks,
 * length limits and degenerate rays, and show that a query sees moved or deactivated objects
 * without a physics step in between.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/SceneFixture.h"

namespace {

using engine::PhysicsWorld;
using engine::RaycastHit;
using Names = std::vector<std::string>;

// Keeps the order of the hits, so comparing the names checks the sorting as well as the selection.
Names NamesOf(const std::vector<RaycastHit>& hits) {
  Names names;
  for (const RaycastHit& hit : hits) names.push_back(hit.collider->GetSceneObject().Name());
  return names;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class RaycastTest : public SceneFixture {
 protected:
  PhysicsWorld& World() { return Engine().Service<PhysicsWorld>(); }
};

TEST_F(RaycastTest, CollidersFromTemplatesTakeTheirFieldsCenterAndScale) {
  struct Case {
    const char* json;
    glm::vec3 min;
    glm::vec3 max;
  };
  // Bounds are in world space. For B, the centre is (5, 0, 0) + 2 * (0, 1, 0) = (5, 2, 0) and the
  // half size (2, 2, 1), giving (3, 0, -1) to (7, 4, 1). S stays a sphere under uneven scale and
  // takes the largest factor: 0.5 * 3 = 1.5. C's height of 3 includes its caps, so it spans 1.5
  // either way from y = 1. R's quarter turn swaps its x and z extents.
  const Case cases[] = {
      {R"({"name": "B", "transform": {"position": [5, 0, 0], "scale": 2}, "components": [
          {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 2, 1]}}]})",
       {3, 0, -1},
       {7, 4, 1}},
      {R"({"name": "S", "transform": {"scale": [1, 3, 1]}, "components": [
          {"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": true}}]})",
       {-1.5f, -1.5f, -1.5f},
       {1.5f, 1.5f, 1.5f}},
      {R"({"name": "C", "transform": {"position": [0, 1, 0]}, "components": [
          {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 3}}]})",
       {-0.25f, -0.5f, -0.25f},
       {0.25f, 2.5f, 0.25f}},
      {R"({"name": "R", "transform": {"rotation": [0, 90, 0]}, "components": [
          {"type": "BoxCollider", "fields": {"size": [4, 1, 2]}}]})",
       {-1, -0.5f, -2},
       {1, 0.5f, 2}},
  };
  for (const Case& c : cases) {
    engine::SceneObject& object = Load(c.json);
    SCOPED_TRACE(object.Name());
    auto* collider = object.GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    const engine::Bounds bounds = collider->GetBounds();
    ExpectNear(bounds.min, c.min, "min");
    ExpectNear(bounds.max, c.max, "max");
    EXPECT_EQ(collider->IsTrigger(), object.Name() == "S");
  }
}

TEST_F(RaycastTest, AllHitsComeNearestFirstAndTheMaskSelectsLayers) {
  Load(R"({"name": "Level", "children": [
    {"name": "Far", "transform": {"position": [10, 0, 0]},
     "components": [{"type": "BoxCollider"}]},
    {"name": "Near", "layer": "RaycastArea", "transform": {"position": [3, 0, 0]},
     "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]},
    {"name": "Middle", "layer": "RaycastArea", "transform": {"position": [6, 0, 0]},
     "components": [{"type": "SphereCollider"}]},
    {"name": "Aside", "transform": {"position": [6, 3, 0]},
     "components": [{"type": "BoxCollider"}]}
  ]})");
  // Masks hold one bit per layer, so the layer's index has to be shifted into place.
  const int32_t areas = 1 << *engine::Layers::NameToLayer("RaycastArea");

  // The direction has length 2, yet the distances below are in world units, so its length must not
  // scale them. Near is hit although it is a trigger, and Aside lies above the ray.
  const std::vector<RaycastHit> all = World().RaycastAll({0, 0, 0}, {2, 0, 0});
  EXPECT_EQ(NamesOf(all), (Names{"Near", "Middle", "Far"}));
  ASSERT_EQ(all.size(), 3u);
  // Distances run to the surface: the default box and sphere reach 0.5 from their centres, so 3, 6
  // and 10 become 2.5, 5.5 and 9.5.
  EXPECT_NEAR(all[0].distance, 2.5f, 1e-3f);
  EXPECT_NEAR(all[1].distance, 5.5f, 1e-3f);
  EXPECT_NEAR(all[2].distance, 9.5f, 1e-3f);
  ExpectNear(all[0].point, {2.5f, 0, 0}, "point");
  ExpectNear(all[0].normal, {-1, 0, 0}, "normal");

  EXPECT_EQ(NamesOf(World().RaycastAll({0, 0, 0}, {1, 0, 0}, 100, ~areas)), Names{"Far"});
  EXPECT_EQ(NamesOf(World().RaycastAll({0, 0, 0}, {1, 0, 0}, 100, areas)),
            (Names{"Near", "Middle"}));
  // Middle's surface is at 5.5, just beyond the length of 5.
  EXPECT_EQ(NamesOf(World().RaycastAll({0, 0, 0}, {1, 0, 0}, 5)), Names{"Near"});
  EXPECT_EQ(NamesOf(World().RaycastAll({20, 0, 0}, {-1, 0, 0})), (Names{"Far", "Middle", "Near"}));

  // Coming down at x = 6, the ray meets Aside first, but the mask leaves it out, so the nearest
  // hit that counts is Middle.
  const auto nearestArea = World().Raycast({6, 10, 0}, {0, -1, 0}, 100, areas);
  ASSERT_TRUE(nearestArea);
  EXPECT_EQ(nearestArea->collider->GetSceneObject().Name(), "Middle");
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 0})) << "no direction";
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {1, 0, 0}, 0)) << "no length";
}

TEST_F(RaycastTest, RaysSeeObjectsWhereTheyAreNowWithoutWaitingForAStep) {
  engine::SceneObject& box = Load(R"({"name": "Box", "components": [{"type": "BoxCollider"}]})");
  Step();
  // No step follows the move, so a query using the positions of the last step would still find the
  // box at the origin.
  box.GetTransform().SetPosition({0, 0, 8});
  const auto hit = World().Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);

  // A ray that starts inside a volume does not see it.
  EXPECT_FALSE(World().Raycast({0, 0, 8}, {0, 0, 1}));
  // Starts off centre but still inside, as the box spans -0.5 to 0.5 in y and 7.5 to 8.5 in z.
  // Leaving through a side does not count as a hit either.
  EXPECT_FALSE(World().Raycast({0, 0.2f, 8.3f}, {1, 0, 0}));

  box.SetActive(false);
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}));
}

}  // namespace
