#pragma once

#include <glm/vec3.hpp>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"

namespace engine {

// What a tween does at its end: stop there, start over, or run back and forth.
#define TWEEN_LOOP_VALUES(X) X(None) X(Loop) X(PingPong)
ENGINE_NAMED_ENUM(inline, TweenLoop, int, TWEEN_LOOP_VALUES)
#undef TWEEN_LOOP_VALUES

// Animates its object's local scale from `from` to `to` over `duration` seconds, linearly.
class ScaleTween : public Component {
 public:
  ScaleTween() = default;

  void Fields(FieldVisitor& v) override;

  glm::vec3 From() const { return from_; }
  void SetFrom(glm::vec3 scale) { from_ = scale; }
  glm::vec3 To() const { return to_; }
  void SetTo(glm::vec3 scale) { to_ = scale; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  TweenLoop Loop() const { return loop_; }
  void SetLoop(TweenLoop loop) { loop_ = loop; }
  // Runs on real time, through pauses and slow motion.
  bool IgnoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  // Starts over from `from`, also when already playing.
  void Play();
  // Stops and puts the scale back to `from`.
  void Reset();
  bool IsPlaying() const { return playing_; }

  void OnUpdate() override;

 private:
  // Fraction of the way from `from` to `to` after `elapsed_`; stops a finished one-shot tween.
  float Progress();
  void Apply(float progress);

  glm::vec3 from_{1.0f};
  glm::vec3 to_{1.0f};
  float duration_ = 1.0f;
  TweenLoop loop_ = TweenLoop::None;
  bool ignoreTimeScale_ = false;
  bool playing_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace engine
