#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedTransforms.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorController;
struct AnimationClip;
struct AnimatorCondition;

// Runs an AnimatorController for its object: holds the parameter values and the current state,
// takes transitions, and calls OnAnimationEvent on every AnimationEventReceiver component of
// its object when the current clip passes an event. Each frame the clip's curves go to every
// AnimatedPropertyReceiver of its object, and its curves with a path pose those descendants
// (found once, when the controller is taken up; see AnimatedTransforms).
//
// Each time it is enabled it starts over: default state, default parameter values. Parameter
// names the controller does not have are ignored with a warning.
class Animator : public Component {
 public:
  Animator() = default;
  ~Animator() override;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // Starts the new controller from its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Advance on real time, through pauses and slow motion (for interface animations).
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  void SetInteger(std::string_view name, int32_t value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int32_t GetInteger(std::string_view name);
  float GetFloat(std::string_view name);
  // Also reads whether a trigger is set.
  bool GetBool(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // Empty without a controller.
  const std::string& CurrentStateName();
  bool IsInState(std::string_view name);
  // Clip time over clip length since the state was entered; 1 = once through.
  float CurrentStateNormalizedTime();
  // Enters the state at once, from its start. An unknown name is ignored with a warning.
  void Play(std::string_view stateName);
  // Back to the default state and parameter values, posed at the state's first moment; the
  // descendants the clips move are put back in their first pose and looked up again.
  void Rebind();

  // One frame of animation: at most one transition, then the clip moves on by `dt` seconds
  // and its events fire. Called by the AnimationSystem.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  // Builds the runtime for the current controller if needed; false without one.
  bool Ready();
  void Restart();
  // With a crossfade of `fadeSeconds` for the descendants the clips move.
  void Enter(int state, float fadeSeconds = 0.0f);
  // The parameter's index, or -1 after a warning when it is missing or of another type.
  int Parameter(std::string_view name, AnimatorParameterType type, bool triggerReadsAsBool);
  void Warn(const std::string& text) const;
  bool Holds(const AnimatorCondition& condition) const;
  bool TryTransition();
  void PlayClip(const AnimationClip& clip, float dt);
  void ApplyCurves(const AnimationClip& clip, float dt);
  void SendEvent(int id);

  std::shared_ptr<const AnimatorController> controller_;
  bool unscaledTime_ = false;

  // What the runtime state below was built for; a new controller restarts it.
  std::shared_ptr<const AnimatorController> running_;
  bool enabledBefore_ = false;
  std::vector<AnimatorValue> values_;
  int state_ = -1;
  // Clip seconds since the state was entered, not wrapped by loops.
  double stateTime_ = 0.0;
  // Events at the very start of a clip fire on the state's first step.
  bool atStateStart_ = true;
  // Bumped on every change of state, so events from a clip that was left stop firing.
  uint64_t stateSerial_ = 0;
  bool registered_ = false;
  AnimatedTransforms transforms_;
  // Kept for their capacity, so a frame with events allocates nothing.
  struct DueEvent {
    double time;
    int id;
  };
  std::vector<DueEvent> due_;
  std::vector<Component*> receivers_;
};

}  // namespace engine
