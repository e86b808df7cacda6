#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <set>

#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameFixture.h"

namespace {

struct Bounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};
};

// Every vertex the object's renderers draw, in the space of the object (placed at the origin).
Bounds DrawnBounds(const engine::SceneObject& root) {
  Bounds bounds;
  for (const engine::MeshRenderer* renderer :
       root.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!renderer->GetMesh()) continue;
    const glm::mat4 toRoot = renderer->GetTransform().LocalToWorldMatrix();
    for (const engine::Vertex& vertex : renderer->GetMesh()->vertices) {
      const glm::vec3 p = glm::vec3(toRoot * glm::vec4(vertex.position, 1.0f));
      bounds.min = glm::min(bounds.min, p);
      bounds.max = glm::max(bounds.max, p);
    }
  }
  return bounds;
}

class ResourceModelsTest : public GameFixture {};

// Stacks put a kind's model in a cell every ~0.34 units up and piles stand them on the ground, so
// each model must stand on its pivot, centred, and be about one cell in size; two kinds sharing
// one model could not be told apart, and the outline rims them in world units.
TEST_F(ResourceModelsTest, EveryKindHasItsOwnModelStandingOnItsPivotInOneStackCell) {
  const ResourceViewData& data = *DataManager::BaseDataSO()->ResourceViewData;
  std::set<const engine::Template*> models;
  for (const engine::EnumEntry& entry : EnumEntries(ResourceType{})) {
    SCOPED_TRACE(entry.name);
    const auto kind = static_cast<ResourceType>(entry.value);
    const ResourceView& view = *data.ResourceViews.at(kind);
    ASSERT_NE(view.Prefab, nullptr);
    EXPECT_TRUE(models.insert(view.Prefab.get()).second) << "the model of another kind";

    engine::SceneObject* model = Templates().Instantiate(*view.Prefab, entry.name);
    ASSERT_NE(model, nullptr);
    const Bounds bounds = DrawnBounds(*model);
    ASSERT_LE(bounds.min.y, bounds.max.y) << "draws nothing";
    const glm::vec3 size = bounds.max - bounds.min;
    const glm::vec3 centre = (bounds.max + bounds.min) * 0.5f;
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.03f) << "does not stand on its pivot";
    EXPECT_NEAR(centre.x, 0.0f, 0.05f);
    EXPECT_NEAR(centre.z, 0.0f, 0.05f);
    EXPECT_LE(size.y, 0.42f);
    EXPECT_GE(glm::max(size.x, size.z), 0.25f);
    EXPECT_LE(glm::max(size.x, size.z), 0.5f);

    const ResourceOutline& outline = *data.ResourceOutlines.at(kind);
    EXPECT_GT(outline.OutlineWidth, 0.0f);
    EXPECT_LE(outline.OutlineWidth, 0.1f) << "wider than a model's own parts";
  }
}

}  // namespace
