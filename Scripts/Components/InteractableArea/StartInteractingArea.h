#pragma once

#include <cstdint>

#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"

// Where the character stands to work an object: while the tool fits it has the character swing
// _interactableEquipment. It never turns busy by itself, so the character keeps swinging on every
// physics step it stays inside; its object's area switches it off while cleared.
class StartInteractingArea : public InteractableAreaBase {
 public:
  // Starts nothing until completed.
  void DisableInteracting() { _interacting = true; }
  void CompleteInteract() override { _interacting = false; }

  // The object refused the swing's tool as too weak: the player is told which tool and level it
  // needs, once while standing here rather than on every swing.
  void TellTooWeak(EquipmentType type, int32_t level);

 protected:
  bool TryInteract() override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool _toldTooWeak = false;
};
