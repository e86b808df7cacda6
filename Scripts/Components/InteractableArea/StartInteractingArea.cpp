/*
 * Has the character swing while its tool fits, and turns a worked object's refusal into one
 * message to the player per visit.
 */
#include "Scripts/Components/InteractableArea/StartInteractingArea.h"

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GameUtils.h"

bool StartInteractingArea::TryInteract() {
  if (!InteractableAreaBase::TryInteract()) return false;
  EntityMediator()->Punch(_interactableEquipment);
  // False even after a swing: true would mark the area busy, and the next Interact would no longer
  // swing.
  return false;
}

void StartInteractingArea::TellTooWeak(EquipmentType type, int32_t level) {
  if (_toldTooWeak) return;
  _toldTooWeak = true;
  GEMP::Emit(ActivateEquipmentNotificationPanel_Message(type, level));
}

// Walking away and coming back is a new approach, told again.
void StartInteractingArea::OnTriggerExit(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (GameUtils::TryGetPlayerMediator(other, player)) _toldTooWeak = false;
}
