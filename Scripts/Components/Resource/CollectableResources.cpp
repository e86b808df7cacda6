/*
 * Runs a pick-up as one routine: Init records the collector and the resource and starts Collect,
 * which moves the models once a frame until the list is empty and then calls Finish. The Resources
 * list doubles as the measure of progress, so a pick-up with no models pays on the first pass.
 */
#include "Scripts/Components/Resource/CollectableResources.h"

#include <glm/geometric.hpp>

#include "Scripts/Manager/ResourceManager.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CollectableResources::Fields(engine::FieldVisitor& v) {
  v.Field("Resources", Resources);
}

void CollectableResources::Init(engine::Transform& transform, const PlayerResourceType& resource) {
  _transformToCollect = &transform.GetSceneObject();
  _resource = resource;
  // A second Init retargets the pick-up rather than paying it twice.
  StopAllRoutines();
  StartRoutine(Collect());
}

engine::Routine CollectableResources::Collect() {
  glm::vec3 point = _transformToCollect->GetTransform().Position();
  for (;;) {
    if (_transformToCollect) point = _transformToCollect->GetTransform().Position();
    MoveResources(point + glm::vec3(0.0f, kAboveTarget, 0.0f), kSpeed * engine::Time::DeltaTime());
    if (Resources.empty()) {
      Finish();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void CollectableResources::MoveResources(glm::vec3 point, float step) {
  engine::Scene& scene = GetSceneObject().GetScene();
  std::erase_if(Resources, [&](const engine::Ref<engine::SceneObject>& resource) {
    // A model destroyed elsewhere counts as gone, otherwise the list would never empty and the
    // payment would never come.
    if (!resource || resource->DestroyPending()) return true;
    engine::Transform& transform = resource->GetTransform();
    const glm::vec3 to = point - transform.Position();
    const float distance = glm::length(to);
    // Snapping within one step prevents overshooting and a division by zero distance. At 0.02 s a
    // step is 15 * 0.02 = 0.3, so a model 0.5 away ends 0.2 away, inside kReachDistance, and is
    // removed.
    transform.SetPosition(distance <= step ? point : transform.Position() + to / distance * step);
    if (glm::distance(transform.Position(), point) >= kReachDistance) return false;
    scene.Destroy(*resource);
    return true;
  });
}

void CollectableResources::Finish() {
  GetSceneObject().GetScene().Destroy(GetSceneObject());
  ResourceManager::AddResourceByType(_resource, false);
  ResourceManager::AddResourceByType(_resource, true);
}
