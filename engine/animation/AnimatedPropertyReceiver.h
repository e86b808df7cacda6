#pragma once

#include <string_view>

namespace engine {

// Implemented by components whose values clips can drive: every frame the animator hands each of
// them the current value of every curve of its clip; they take the properties they know.
class AnimatedPropertyReceiver {
 public:
  virtual ~AnimatedPropertyReceiver() = default;

  virtual void OnAnimatedProperty(std::string_view property, float value) = 0;
};

}  // namespace engine
