#pragma once

#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"
#include "engine/core/Ref.h"

// A further volume of the area on its parent object: it hands every interaction on to that area,
// which checks the tool itself. After one hand-on it stays busy for good, as nothing clears its
// own flag; the parent area follows its own rules.
class AreaTrigger : public InteractableAreaBase {
 public:
  void CompleteInteract() override;

 protected:
  void OnCreate() override;
  // True whenever there is an area to hand on to, whatever that area made of it.
  bool TryInteract() override;

 private:
  engine::Ref<InteractableAreaBase> _areaToTrigger;
};
