/*
 * Copies a colour and a width from the resource view data onto a cached list of outlines. Creation
 * collects the outlines, finds the area, subscribes to its change event and applies the current
 * kind once; later events run the same ApplyOutline.
 */
#include "Scripts/Components/Storage/ResourceOutlineUpdater.h"

#include "Scripts/Components/Storage/IHandleStorageRepresenter.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/LogSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Outline.h"

void ResourceOutlineUpdater::OnCreate() {
  for (engine::Outline* outline : GetComponentsInChildren<engine::Outline>(true))
    _outlineList.emplace_back(outline);
  _storageRepresenter = GetComponentInParent<IHandleStorageRepresenter>(true);
  if (!_storageRepresenter) {
    LogSystem::Log("Error: ResourceOutlineUpdater on " + GetSceneObject().Name() +
                       " finds no area that moves resources on its object or above it",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  _storageRepresenterComponent = dynamic_cast<engine::Component*>(_storageRepresenter);
  _subscription = _storageRepresenter->OnHandleResourceChanged.Add(
      [this](ResourceType type) { ApplyOutline(type); });
  // The area may have been given its kind before this was created.
  ApplyOutline(_storageRepresenter->HandleResource());
}

void ResourceOutlineUpdater::OnDestroy() {
  // An empty reference means that no area was found or that it is already gone; in both cases the
  // raw interface pointer must not be used.
  if (_storageRepresenterComponent)
    _storageRepresenter->OnHandleResourceChanged.Remove(_subscription);
}

void ResourceOutlineUpdater::ApplyOutline(ResourceType type) {
  const BaseDataScriptableObject* data = DataManager::BaseDataSO();
  if (!data || !data->ResourceViewData) return;
  const auto& outlines = data->ResourceViewData->ResourceOutlines;
  const auto found = outlines.find(type);
  // A kind with no entry, or an empty one, leaves the outlines with their previous colour and
  // width.
  if (found == outlines.end() || !found->second) return;
  for (const engine::Ref<engine::Outline>& outline : _outlineList) {
    // Outlines destroyed since creation are skipped.
    if (engine::Outline* live = outline.Get()) {
      live->SetColor(found->second->Color);
      live->SetWidth(found->second->OutlineWidth);
    }
  }
}
