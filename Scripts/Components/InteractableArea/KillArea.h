#pragma once

#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"

// A spot that kills whoever enters it with a fitting tool (water, a pit).
class KillArea : public InteractableAreaBase {
 public:
  void CompleteInteract() override { _interacting = false; }

 protected:
  bool TryInteract() override;
};
