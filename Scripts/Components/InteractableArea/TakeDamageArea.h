#pragma once

#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"
#include "engine/core/Ref.h"

class StartInteractingArea;

// A character's hit box: whoever strikes it with a fitting tool attacks the character it belongs
// to (the mediator among its parents), once per swing. A character never attacks itself.
class TakeDamageArea : public InteractableAreaBase {
 public:
  // The start area paired with this hit box.
  engine::Ref<::StartInteractingArea> StartInteractingArea;

  void Fields(engine::FieldVisitor& v) override;
  // Completes the paired start area, then this one.
  void CompleteInteract() override;

 protected:
  void OnCreate() override;
  // True when it attacked.
  bool TryInteract() override;

 private:
  MediatorRef _owner;
};
