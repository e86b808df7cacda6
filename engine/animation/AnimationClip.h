#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

// A moment of a clip at which the animator calls its object's event receivers.
struct AnimationClipEvent {
  float time = 0.0f;
  int id = 0;
};

// A number the clip drives over its time, such as an image's "alpha": keys are (time, value) in
// time order, linear in between, held before the first and after the last.
struct AnimationCurve {
  std::string property;
  std::vector<glm::vec2> keys;

  float Sample(float time) const;
};

// The timing of a state's animation, its events and the properties it drives.
struct AnimationClip {
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  // In time order.
  std::vector<AnimationClipEvent> events;
  std::vector<AnimationCurve> curves;
};

}  // namespace engine
