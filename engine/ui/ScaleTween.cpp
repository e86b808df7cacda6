/*
 * Drives an object's local scale from a clock that advances on each update while playing. Progress
 * turns the elapsed time into a fraction, and Apply blends the two scales by it.
 */
#include "engine/ui/ScaleTween.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ScaleTween::Fields(FieldVisitor& v) {
  v.Field("from", from_);
  v.Field("to", to_);
  v.Field("duration", duration_);
  v.Field("loop", loop_);
  v.Field("ignoreTimeScale", ignoreTimeScale_);
}

void ScaleTween::Play() {
  playing_ = true;
  elapsed_ = 0.0f;
  Apply(0.0f);
}

void ScaleTween::Reset() {
  playing_ = false;
  elapsed_ = 0.0f;
  Apply(0.0f);
}

void ScaleTween::OnUpdate() {
  if (!playing_) return;
  elapsed_ += ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Apply(Progress());
}

// Clearing the playing flag here still lets OnUpdate apply the returned 1, so the tween lands
// exactly on its end scale. The length check also keeps looping modes from dividing by zero.
float ScaleTween::Progress() {
  // A tween without length has nowhere to go but its end.
  if (duration_ <= 0.0f || (loop_ == TweenLoop::None && elapsed_ >= duration_)) {
    playing_ = false;
    return 1.0f;
  }
  if (loop_ == TweenLoop::Loop) return std::fmod(elapsed_, duration_) / duration_;
  if (loop_ == TweenLoop::PingPong) {
    // With duration 2 and 3 seconds elapsed, phase is 1.5 and the result 0.5, on the way back.
    const float phase = std::fmod(elapsed_, 2.0f * duration_) / duration_;
    return phase <= 1.0f ? phase : 2.0f - phase;
  }
  return elapsed_ / duration_;
}

void ScaleTween::Apply(float progress) {
  GetTransform().SetLocalScale(glm::mix(from_, to_, progress));
}

}  // namespace engine
