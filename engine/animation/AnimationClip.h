#pragma once

#include <vector>

namespace engine {

// A moment of a clip at which the animator calls its object's event receivers.
struct AnimationClipEvent {
  float time = 0.0f;
  int id = 0;
};

// The timing of a state's animation; what the clip moves is the renderer's business.
struct AnimationClip {
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  // In time order.
  std::vector<AnimationClipEvent> events;
};

}  // namespace engine
