#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}
class AnimationEventListener;

// Step dust: each footfall of the walk clip (animation event 400) puffs one particle.
class MoveAnimation : public engine::Component {
 public:
  static constexpr int32_t kStepEvent = 400;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnAnimationEvent(int32_t id);

  engine::Ref<AnimationEventListener> _animationEventListener;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  int32_t _subscription = 0;
};
