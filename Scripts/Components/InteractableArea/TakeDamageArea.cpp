/*
 * Finds the hit box's owner once at creation and turns an accepted strike by another character
 * into an attack on that owner.
 */
#include "Scripts/Components/InteractableArea/TakeDamageArea.h"

#include "Scripts/Components/InteractableArea/StartInteractingArea.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void TakeDamageArea::Fields(engine::FieldVisitor& v) {
  InteractableAreaBase::Fields(v);
  v.Field("StartInteractingArea", StartInteractingArea);
}

void TakeDamageArea::OnCreate() {
  _owner = MediatorRef(GetComponentInParent<IEntityMediator>());
  if (!_owner.Get())
    LogSystem::Log("TakeDamageArea on " + GetSceneObject().Name() +
                       " belongs to no character (no mediator among its parents); it takes no hits",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

bool TakeDamageArea::TryInteract() {
  if (!InteractableAreaBase::TryInteract()) return false;
  IEntityMediator* owner = _owner.Get();
  IEntityMediator* attacker = EntityMediator();
  // The owner is held weakly and reads as null once destroyed, so a strike landing after that is
  // refused. The second test covers a character's swing passing through its own hit box.
  if (!owner || attacker == owner) return false;
  attacker->Atack(*owner);
  return true;
}

void TakeDamageArea::CompleteInteract() {
  // The paired start area is optional; this hit box is freed either way.
  if (::StartInteractingArea* start = StartInteractingArea.Get()) start->CompleteInteract();
  _interacting = false;
}
