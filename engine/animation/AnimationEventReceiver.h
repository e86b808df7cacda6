#pragma once

namespace engine {

// Implemented by components that want the animation events of the animator on their object.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;

  virtual void OnAnimationEvent(int id) = 0;
};

}  // namespace engine
