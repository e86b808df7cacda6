/*
 * Pairs a state's name with the one clip it plays.
 */
#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  AnimationClip clip;
};

}  // namespace engine
