#pragma once

#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

// Advances every enabled animator once per frame, after the updates and routines, so their
// animation events land before the late updates.
class AnimationSystem : public EngineService {
 public:
  AnimationSystem() = default;

  void Register(Animator& animator);
  void Unregister(Animator& animator);
  bool IsRegistered(const Animator& animator) const;

  void Animate(float dt) override;

 private:
  std::vector<Animator*> animators_;
  // This frame's animators, kept for its capacity.
  std::vector<Ref<Animator>> round_;
};

}  // namespace engine
