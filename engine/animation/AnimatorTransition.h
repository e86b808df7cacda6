#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorParameter.h"

namespace engine {

// Greater, Less, Equals and NotEqual compare an int or float parameter with the threshold;
// True and False test a bool; Trigger tests that a trigger is set.
#define ANIMATOR_CONDITION_MODE_VALUES(X) \
  X(Greater) X(Less) X(Equals) X(NotEqual) X(True) X(False) X(Trigger)
ENGINE_NAMED_ENUM(inline, AnimatorConditionMode, int, ANIMATOR_CONDITION_MODE_VALUES)
#undef ANIMATOR_CONDITION_MODE_VALUES

struct AnimatorCondition {
  int parameter = 0;
  AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
  AnimatorValue threshold;
};

// A change of state, taken when every condition holds and, with an exit time, once the
// state has played that fraction of its clip (1 = once through).
struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  // Only for transitions from any state: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
  // Seconds over which the transforms the clips move go from the pose they were in to the new
  // state's; 0 jumps. The state itself changes at once either way.
  float duration = 0.0f;
};

}  // namespace engine
