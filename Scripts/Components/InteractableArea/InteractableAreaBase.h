#pragma once

#include <cstdint>

#include "Scripts/Components/Character/MediatorRef.h"
#include "Scripts/Interfaces/EquipmentType.h"
#include "engine/core/Component.h"

// A spot a character works on by standing in it or striking it: a tree, a rock, a trigger that
// starts the swing, a foe's hit box, a pick-up. The character calls Interact when it touches or
// hits the area; the area acts in TryInteract and stays busy while that returned true, until
// its CompleteInteract (each kind decides when) clears the flag. The tool in hand must be one
// of the mask's kinds at the area's level at least.
class InteractableAreaBase : public engine::Component {
 public:
  bool VibroOnInteract = false;

  void Fields(engine::FieldVisitor& v) override;

  // Does nothing while busy; the haptic pulse comes whether or not the area accepts.
  void Interact(IEntityMediator& mediator);
  // When the character's swing has ended; the base does nothing.
  virtual void CompleteInteract() {}

  bool IsInteracting() const { return _interacting; }
  // The character that called Interact last; null once it is gone.
  IEntityMediator* EntityMediator() const { return _entityMediator.Get(); }

 protected:
  // The base test: the tool in hand is among the mask's kinds, at _equipmentLevel or above.
  virtual bool TryInteract();
  // Every collider on this object and its active descendants.
  void SetActiveAllColliders(bool isActive);

  // The kinds that may work the area, as flags; none unless the scene sets them.
  EquipmentType _interactingMask = static_cast<EquipmentType>(0);
  // The tool a start area has the character swing.
  EquipmentType _interactableEquipment = EquipmentType::Hand;
  int32_t _equipmentLevel = 0;
  bool _interacting = false;

 private:
  MediatorRef _entityMediator;
};
