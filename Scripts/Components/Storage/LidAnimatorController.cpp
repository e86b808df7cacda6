/*
 * Relays two events of a storage area to an integer parameter of an animator. Start subscribes to
 * both events and keeps the two ids; destruction hands them back, because the handlers capture
 * this and must not outlive it.
 */
#include "Scripts/Components/Storage/LidAnimatorController.h"

#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"

void LidAnimatorController::Fields(engine::FieldVisitor& v) {
  v.Field("InOutStorageRepresentor", InOutStorageRepresentor);
  v.Field("LidAnimator", LidAnimator);
}

void LidAnimatorController::OnStart() {
  InputOutputStorageRepresent* area = InOutStorageRepresentor.Get();
  if (!area) return;
  _givenSubscription = area->OnResourceGiven.Add([this](int32_t state) { SetState(state); });
  _takenSubscription = area->OnResourceTaken.Add([this](int32_t state) { SetState(state); });
}

void LidAnimatorController::OnDestroy() {
  // The area may be destroyed first, and then there is nothing to unsubscribe from.
  if (InputOutputStorageRepresent* area = InOutStorageRepresentor.Get()) {
    area->OnResourceGiven.Remove(_givenSubscription);
    area->OnResourceTaken.Remove(_takenSubscription);
  }
}

void LidAnimatorController::SetState(int32_t state) const {
  if (engine::Animator* lid = LidAnimator.Get()) lid->SetInteger("State", state);
}
