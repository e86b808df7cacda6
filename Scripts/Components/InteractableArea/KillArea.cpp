/*
 * Kills the character the base check accepts, and returns false even then.
 */
#include "Scripts/Components/InteractableArea/KillArea.h"

bool KillArea::TryInteract() {
  if (InteractableAreaBase::TryInteract()) EntityMediator()->Kill();
  return false;
}
