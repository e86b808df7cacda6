/*
 * Turns the start and end events of a recycling machine into an animator state. It subscribes at
 * start and keeps the two ids, which it needs to unsubscribe when destroyed.
 */
#include "Scripts/Components/Recycling/ChangerAnimation.h"

#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/System/LogSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void ChangerAnimation::Fields(engine::FieldVisitor& v) {
  v.Field("_changer", _changer);
  v.Field("_changerAnimatorList", _changerAnimatorList);
}

void ChangerAnimation::OnStart() {
  TrashChanger* changer = _changer.Get();
  if (!changer) {
    LogSystem::LogMissingSetting("ChangerAnimation", GetSceneObject().Name(), "_changer");
    return;
  }
  _startSubscription = changer->OnChangeStart.Add([this] { SetState(1); });
  _endSubscription = changer->OnChangeEnd.Add([this] { SetState(0); });
}

// The callbacks capture this component, so they must not outlive it. If the machine is already
// gone there is nothing to remove.
void ChangerAnimation::OnDestroy() {
  if (TrashChanger* changer = _changer.Get()) {
    changer->OnChangeStart.Remove(_startSubscription);
    changer->OnChangeEnd.Remove(_endSubscription);
  }
}

void ChangerAnimation::SetState(int32_t state) const {
  // Empty entries in the list are skipped.
  for (const engine::Ref<engine::Animator>& animator : _changerAnimatorList)
    if (animator) animator->SetInteger("State", state);
}
