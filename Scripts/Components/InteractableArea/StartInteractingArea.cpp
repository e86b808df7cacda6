/*
 * Orders a swing from the accepted character, then returns false so later checks can order more.
 */
#include "Scripts/Components/InteractableArea/StartInteractingArea.h"

bool StartInteractingArea::TryInteract() {
  if (!InteractableAreaBase::TryInteract()) return false;
  EntityMediator()->Punch(_interactableEquipment);
  return false;
}
