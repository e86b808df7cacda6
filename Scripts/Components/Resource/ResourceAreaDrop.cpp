/*
 * Turns the clearing of a ResourceArea into a pick-up, driven by two linked base data tables.
 * OnCreate resolves the collectable row and the dropping row it points to, copies the hit count
 * and restore delay into the area, and subscribes Drop to OnCleared. Drop resolves both rows
 * again, builds a "Drop" object with a ring of models and hands it to CollectableResources with
 * the striker as receiver.
 */
#include "Scripts/Components/Resource/ResourceAreaDrop.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "Scripts/Components/Character/IEntityMediator.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/Resource/CollectableResources.h"
#include "Scripts/Interfaces/Messages/CreationMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

// Null when the base data or its table is absent, as well as for an unknown id, so callers need
// one check.
const CollectableResource* Row(int32_t id) {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base || !base->CollectableResourceData) return nullptr;
  const auto& rows = base->CollectableResourceData->CollectableResources;
  const auto found = rows.find(id);
  return found == rows.end() ? nullptr : found->second;
}

const DroppingResource* Dropped(const CollectableResource& row) {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base || !base->DroppingResourceData) return nullptr;
  const auto& rows = base->DroppingResourceData->DroppingResources;
  const auto found = rows.find(row.DroppingResourceId);
  return found == rows.end() ? nullptr : found->second;
}

}  // namespace

void ResourceAreaDrop::Fields(engine::FieldVisitor& v) {
  v.Field("_area", _area);
  v.Field("CollectableResourceId", CollectableResourceId);
}

void ResourceAreaDrop::OnCreate() {
  ResourceArea* area = _area.Get();
  const CollectableResource* row = Row(CollectableResourceId);
  // Both links must resolve before anything is subscribed; otherwise the area keeps its own hit
  // count and restore time.
  if (!area || !row || !Dropped(*row)) {
    LogSystem::Log("Error: " + GetSceneObject().Name() + " drops nothing: " +
                       (area ? "no collectable resource " + std::to_string(CollectableResourceId) +
                                   " with a dropping resource in the base data"
                             : std::string("no resource area is set")),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  area->HitToDestroy = row->HitToDestroy;
  // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
  area->RestoreTime = static_cast<int32_t>(std::lround(row->RestoreDelay));
  _clearedSubscription = area->OnCleared.Add([this] { Drop(); });
}

void ResourceAreaDrop::OnDestroy() {
  // The handler captures this, so it must not outlive the component.
  if (ResourceArea* area = _area.Get()) area->OnCleared.Remove(_clearedSubscription);
}

void ResourceAreaDrop::Drop() {
  ResourceArea* area = _area.Get();
  const CollectableResource* row = Row(CollectableResourceId);
  const DroppingResource* dropped = row ? Dropped(*row) : nullptr;
  IEntityMediator* striker = area ? area->EntityMediator() : nullptr;
  if (!dropped || !striker) return;
  const PlayerResourceType& resource = dropped->ResourceType;
  const glm::vec3 foot = GetTransform().Position();
  engine::SceneObject& pickUp = GetSceneObject().GetScene().CreateObject("Drop");
  pickUp.GetTransform().SetPosition(foot);
  auto& collectable = pickUp.AddComponent<CollectableResources>();
  // Limits only the models shown: a Count of 12 shows 5 and a Count of 0 still shows 1.
  const int models = std::clamp(resource.Count, 1, kMaxModels);
  for (int i = 0; i < models; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(models);
    // With 5 models they stand 72 degrees apart, 0.6 out from the foot and 0.18 above it, since
    // kSpread scales the height too.
    const glm::vec3 at = foot + glm::vec3(std::cos(angle), 0.3f, std::sin(angle)) * kSpread;
    CreateFlyResourceView_Message request(resource.Type, at);
    GEMP::Emit(GEMP::Events::CreateFlyResourceView, &request);
    // A model that was not created is skipped, leaving a gap in the ring.
    if (engine::SceneObject* model = request.OUT_Gameobject.Get()) {
      model->GetTransform().SetParent(&pickUp.GetTransform(), true);
      collectable.Resources.emplace_back(model);
    }
  }
  // Runs after Resources is filled and passes the whole amount, however many models were made.
  collectable.Init(striker->transform(), resource);
}
