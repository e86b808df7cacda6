/*
 * Subscribes to the clip's animation events at start, lets only the step event through and emits
 * one particle for it.
 */
#include "Scripts/Components/Animation/MoveAnimation.h"

#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/ParticleSystem.h"

void MoveAnimation::Fields(engine::FieldVisitor& v) {
  v.Field("_animationEventListener", _animationEventListener);
  v.Field("_particleSystem", _particleSystem);
}

void MoveAnimation::OnStart() {
  if (!_animationEventListener || !_particleSystem) {
    LogSystem::Log("MoveAnimation on " + GetSceneObject().Name() +
                       " needs its _animationEventListener and _particleSystem",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    // With either reference missing nothing is subscribed, so no dust appears.
    return;
  }
  _subscription = _animationEventListener->Subscribe([this](int32_t id) { OnAnimationEvent(id); });
}

void MoveAnimation::OnDestroy() {
  // The handler captures this, so it has to leave the listener before this component is gone.
  if (_animationEventListener) _animationEventListener->Unsubscribe(_subscription);
}

void MoveAnimation::OnAnimationEvent(int32_t id) {
  // Tested again although OnStart did so, as the particle system may have been destroyed since.
  if (id == kStepEvent && _particleSystem) _particleSystem->Emit(1);
}
