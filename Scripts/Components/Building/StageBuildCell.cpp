/*
 * Sets the animator's State from two events hooked in OnCreate: the investment's stage number as
 * it comes, and a fixed 1 when the entity turns open. Whichever fires last decides what is shown,
 * and until one fires this component leaves the animator alone.
 */
#include "Scripts/Components/Building/StageBuildCell.h"

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"

void StageBuildCell::Fields(engine::FieldVisitor& v) {
  v.Field("UnlockingByResource", UnlockingByResource);
  v.Field("BuildingAnimator", BuildingAnimator);
  v.Field("EntityData", EntityData);
}

void StageBuildCell::OnCreate() {
  if (InvestEntityData* invest = UnlockingByResource.Get()) {
    // Remembers the object that holds the handler: the public reference may be pointed elsewhere
    // later, and OnDestroy must remove the handler from where it was added.
    _listenedInvest = invest;
    _stageHandler = invest->AnimationStateChange.Add([this](int32_t stage) { ShowState(stage); });
  }
  if (::EntityData* data = EntityData.Get()) {
    _listenedData = data;
    _stateHandler = data->OnChangeState.Add([this](UnlockState state) {
      if (state == UnlockState::Open) ShowState(1);
    });
  }
}

void StageBuildCell::ShowState(int32_t state) {
  if (engine::Animator* animator = BuildingAnimator.Get()) animator->SetInteger("State", state);
}

void StageBuildCell::OnDestroy() {
  if (InvestEntityData* invest = _listenedInvest.Get())
    invest->AnimationStateChange.Remove(_stageHandler);
  if (::EntityData* data = _listenedData.Get()) data->OnChangeState.Remove(_stateHandler);
  _listenedInvest = nullptr;
  _listenedData = nullptr;
}
