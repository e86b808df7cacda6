/*
 * Takes the area from its direct parent at creation and passes both calls on to it. Without that
 * area or a live character TryInteract returns false, which leaves this trigger free.
 */
#include "Scripts/Components/InteractableArea/AreaTrigger.h"

#include "engine/core/SceneObject.h"

void AreaTrigger::OnCreate() {
  if (const engine::Transform* parent = GetTransform().Parent())
    _areaToTrigger = parent->GetSceneObject().GetComponent<InteractableAreaBase>();
}

bool AreaTrigger::TryInteract() {
  InteractableAreaBase* area = _areaToTrigger.Get();
  IEntityMediator* mediator = EntityMediator();
  if (!area || !mediator) return false;
  area->Interact(*mediator);
  return true;
}

void AreaTrigger::CompleteInteract() {
  if (InteractableAreaBase* area = _areaToTrigger.Get()) area->CompleteInteract();
}
