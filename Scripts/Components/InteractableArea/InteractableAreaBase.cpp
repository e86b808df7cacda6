/*
 * Decides whether a character may work an area: Interact records the caller, asks the virtual
 * TryInteract and keeps the answer as the busy flag. Nothing here clears a raised flag, so a
 * derived class must.
 */
#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"

#include "Scripts/Utils/VibrationUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/physics/Collider.h"

void InteractableAreaBase::Fields(engine::FieldVisitor& v) {
  v.Field("VibroOnInteract", VibroOnInteract);
  v.Field("_interactingMask", _interactingMask);
  v.Field("_interactableEquipment", _interactableEquipment);
  v.Field("_equipmentLevel", _equipmentLevel);
}

void InteractableAreaBase::Interact(IEntityMediator& mediator) {
  if (_interacting) return;
  // Stored before TryInteract, which reads the character back through EntityMediator.
  _entityMediator = MediatorRef(&mediator);
  _interacting = TryInteract();
  if (VibroOnInteract) VibrationUtils::Vibrate(true, VibrationUtils::VibrationType::Small);
}

bool InteractableAreaBase::TryInteract() {
  const IEntityMediator* mediator = EntityMediator();
  if (!mediator) return false;
  const EquipmentData& equipment = mediator->CurrentEquipment();
  // With _equipmentLevel 2, a tool of a listed kind is refused at level 1 and accepted at 2 or 3.
  return HasFlag(_interactingMask, equipment.Type) && equipment.Level >= _equipmentLevel;
}

void InteractableAreaBase::SetActiveAllColliders(bool isActive) {
  for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>())
    collider->SetEnabled(isActive);
}
