/*
 * Keeps the animators to advance and runs them once per call of Animate. The flag on the animator
 * mirrors its place in the list, so registering twice does nothing.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
  if (animator.registered_) return;
  animator.registered_ = true;
  animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  if (!animator.registered_) return;
  animator.registered_ = false;
  std::erase(animators_, &animator);
}

bool AnimationSystem::IsRegistered(const Animator& animator) const {
  return animator.registered_;
}

void AnimationSystem::Animate(float dt) {
  // Animation events may enable, disable or destroy animators, this one included.
  round_.assign(animators_.begin(), animators_.end());
  // A destroyed animator reads as null here and a disabled one as unregistered; one enabled
  // meanwhile waits for the next frame.
  for (const Ref<Animator>& animator : round_) {
    if (!animator || !IsRegistered(*animator)) continue;
    animator->Advance(animator->UnscaledTime() ? Time::UnscaledDeltaTime() : dt);
  }
  round_.clear();
}

}  // namespace engine
