/*
 * Turns gameplay calls into animator parameters and clip events into trail switching. Creation
 * finds the animator at or below this object, then subscribes to clip events on the model and to
 * the mover's speed reports; destruction drops both subscriptions. The setters do nothing while
 * the animator reference gives null.
 */
#include "Scripts/Components/Player/PlayerAnimator.h"

#include "Scripts/Components/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TrailRenderer.h"

void PlayerAnimator::OnCreate() {
  _animator = GetComponentInChildren<engine::Animator>(true);
  if (engine::Animator* animator = _animator.Get()) {
    engine::SceneObject& model = animator->GetSceneObject();
    AnimationEventListener* events = model.GetComponent<AnimationEventListener>();
    // The listener belongs on the animator's own object, and one already there is reused rather
    // than doubled.
    if (!events) events = &model.AddComponent<AnimationEventListener>();
    _events = events;
    _eventsSubscription = events->Subscribe([this](int32_t id) { OnAnimationEvent(id); });
  }
  _mover = GetComponentInParent<IOnMove>();
  if (_mover) _moveSubscription = _mover->AddOnMoveListener([this](float s) { SetSpeed(s); });
}

void PlayerAnimator::OnDestroy() {
  if (AnimationEventListener* events = _events.Get()) events->Unsubscribe(_eventsSubscription);
  // The mover sits on this object or a parent, which is destroyed with or after it.
  if (_mover) _mover->RemoveOnMoveListener(_moveSubscription);
  _mover = nullptr;
}

// Every report also puts State back to 0, so a state such as 3 (shooting) lasts only until the
// next speed report.
void PlayerAnimator::SetSpeed(float speed) {
  if (engine::Animator* animator = _animator.Get()) {
    animator->SetFloat("Speed", speed);
    animator->SetInteger("State", kStateNormal);
  }
}

void PlayerAnimator::SetState(int32_t id) {
  if (engine::Animator* animator = _animator.Get()) animator->SetInteger("State", id);
}

void PlayerAnimator::Punch() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Punch");
}

// The enum's number goes to the animator unchanged, so renumbering EquipmentType would change what
// EquipmentState receives.
void PlayerAnimator::Equip(EquipmentType type) {
  if (engine::Animator* animator = _animator.Get())
    animator->SetInteger("EquipmentState", static_cast<int32_t>(type));
}

void PlayerAnimator::ReceiveDamage() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Damage");
}

void PlayerAnimator::SetHold(bool isHolding) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool("Holding", isHolding);
}

void PlayerAnimator::Rebind() {
  if (engine::Animator* animator = _animator.Get()) animator->Rebind();
}

void PlayerAnimator::OnAnimationEvent(int32_t id) {
  if (id == kTrailStartEvent) SetTrailEmitting(true);
  if (id == kTrailStopEvent) SetTrailEmitting(false);
}

void PlayerAnimator::SetTrailEmitting(bool emitting) {
  // Looked up at each event, not cached, so a trail added after creation is found; without one the
  // event has no effect.
  if (auto* trail = GetComponentInChildren<engine::TrailRenderer>(true))
    trail->SetEmitting(emitting);
}
