/*
 * Switches two scene objects in opposite directions on a ResourceArea's events, keeping both
 * subscription ids so that destruction can remove the handlers.
 */
#include "Scripts/Components/InteractableArea/ResourceAreaLook.h"

#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void ResourceAreaLook::Fields(engine::FieldVisitor& v) {
  v.Field("_area", _area);
  v.Field("_standingLook", _standingLook);
  v.Field("_clearedLook", _clearedLook);
}

void ResourceAreaLook::OnCreate() {
  ResourceArea* area = _area.Get();
  if (!area) return;
  _clearedSubscription = area->OnCleared.Add([this] { Show(true); });
  _restoredSubscription = area->OnRestored.Add([this] { Show(false); });
  // The events tell only of changes, so the present state is applied once here; otherwise both
  // looks would keep whatever visibility the scene gave them.
  Show(area->IsOutOfPlay());
}

void ResourceAreaLook::OnDestroy() {
  if (ResourceArea* area = _area.Get()) {
    area->OnCleared.Remove(_clearedSubscription);
    area->OnRestored.Remove(_restoredSubscription);
  }
}

void ResourceAreaLook::Show(bool cleared) {
  if (engine::SceneObject* standing = _standingLook.Get()) standing->SetActive(!cleared);
  if (engine::SceneObject* clearedLook = _clearedLook.Get()) clearedLook->SetActive(cleared);
}
