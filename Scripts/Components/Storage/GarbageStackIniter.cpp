/*
 * Fills a storage from the elements already placed in the scene. For each element OnCreate first
 * makes a cell at its place and adds it to the representer, then wraps the element's object in an
 * item and gives that to the storage. Both references are required; without either one nothing is
 * converted.
 */
#include "Scripts/Components/Storage/GarbageStackIniter.h"

#include <memory>

#include "Scripts/Components/Storage/GroundResourceElement.h"
#include "Scripts/Components/Storage/ResourceStackStorageRepresenter.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"

namespace {

// An empty object where the element lies, under the element's parent; the element keeps its
// own scale.
engine::SceneObject& CellAt(engine::SceneObject& element) {
  const engine::Transform& placed = element.GetTransform();
  // A null parent puts the cell at the scene root, as the element itself is. Sharing the parent is
  // what lets the local position and rotation below be copied unchanged.
  engine::SceneObject* parent = placed.Parent() ? &placed.Parent()->GetSceneObject() : nullptr;
  engine::SceneObject& cell = element.GetScene().CreateObject(element.Name() + " cell", parent);
  cell.GetTransform().SetLocalPosition(placed.LocalPosition());
  cell.GetTransform().SetLocalRotation(placed.LocalRotation());
  return cell;
}

}  // namespace

void GarbageStackIniter::Fields(engine::FieldVisitor& v) {
  v.Field("_storage", _storage);
  v.Field("_representer", _representer);
}

void GarbageStackIniter::OnCreate() {
  StorageBase* storage = _storage.Get();
  ResourceStackStorageRepresenter* representer = _representer.Get();
  if (!storage || !representer) {
    LogSystem::Log("Error: GarbageStackIniter on " + GetSceneObject().Name() +
                       " needs its _storage and _representer",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  for (GroundResourceElement* element : GetComponentsInChildren<GroundResourceElement>()) {
    engine::SceneObject& model = element->GetSceneObject();
    // Skipped before either list grows, so cells and items are added in pairs: three elements with
    // one of kind NONE give two cells and two items.
    if (element->Resource() == ResourceType::NONE) {
      LogSystem::Log("Error: GarbageStackIniter on " + GetSceneObject().Name() + ": the element " +
                         model.Name() + " names no resource kind and stays out of the pile",
                     LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
      continue;
    }
    representer->CellList.emplace_back(&CellAt(model));
    // This form of ItemResource wraps the existing object, so no second model appears.
    storage->AddResource({std::make_shared<ItemResource>(element->Resource(), model)});
  }
}
