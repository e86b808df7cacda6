/*
 * Passes the kind set in the scene to the area component on the same object, once, at creation.
 * The area is found through its interface, so any component implementing IHandleStorageRepresenter
 * will do; with none present an error is logged.
 */
#include "Scripts/Components/Storage/HandleResourceIniter.h"

#include "Scripts/Components/Storage/IHandleStorageRepresenter.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void HandleResourceIniter::Fields(engine::FieldVisitor& v) {
  v.Field("_handleResource", _handleResource);
}

void HandleResourceIniter::OnCreate() {
  if (auto* area = GetComponent<IHandleStorageRepresenter>()) {
    area->SetHandleResource(_handleResource);
    return;
  }
  LogSystem::Log("Error: HandleResourceIniter on " + GetSceneObject().Name() +
                     " finds no area that moves resources on its object",
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}
