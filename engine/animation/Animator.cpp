/*
 * Runs a state machine over an AnimatorController: each Advance takes at most one transition,
 * moves the state's clock on, poses descendants, hands curve values to components and then sends
 * the events passed. The controller asked for (controller_) and the one running (running_) are
 * kept apart; a mismatch makes Ready restart from the default state at the next use. Parameter
 * values lie in values_ at the controller's own parameter indices, so Ready must succeed before
 * they are touched. stateSerial_ grows with every state entry or controller change, which lets
 * event delivery notice that its clip is no longer current.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

// Outlives every call, so CurrentStateName can return a reference even when there is no
// controller.
const std::string kNoState;

// Every event of the clip passed on the way from `from` to `to` (clip seconds since the state
// began), in time order; several turns of a looping clip give several of each.
template <class DueEvent>
void EventsBetween(const AnimationClip& clip, double from, double to, bool includeStart,
                   std::vector<DueEvent>& due) {
  due.clear();
  const double length = clip.length;
  for (const AnimationClipEvent& event : clip.events) {
    // The start of the interval is left out except on a state's first step: an event exactly at
    // `from` was already sent by the step that ended there. In a clip that does not loop, events
    // later than its length are not sent.
    const double at = event.time;
    if (!clip.loop) {
      const bool passed = (includeStart ? at >= from : at > from) && at <= std::min(to, length);
      if (passed) due.push_back({at, event.id});
      continue;
    }
    // The event comes round at at + turn * length.
    double turn =
        includeStart ? std::ceil((from - at) / length) : std::floor((from - at) / length) + 1;
    // NOLINTNEXTLINE(bugprone-float-loop-counter): turn holds whole numbers, exact in a double.
    for (turn = std::max(turn, 0.0); at + turn * length <= to; ++turn)
      due.push_back({at + turn * length, event.id});
  }
  // A stable insertion sort: a frame passes a handful of events, and std::stable_sort would
  // allocate its buffer every time.
  const auto earlier = [](const DueEvent& a, const DueEvent& b) { return a.time < b.time; };
  for (auto it = due.begin(); it != due.end(); ++it)
    std::rotate(std::upper_bound(due.begin(), it, *it, earlier), it, it + 1);
}

}  // namespace

// The animator can outlive the engine or its animation service, so both are checked before
// unregistering.
Animator::~Animator() {
  if (!registered_ || !Engine::Exists()) return;
  if (auto* system = Engine::Current().FindService<AnimationSystem>()) system->Unregister(*this);
}

void Animator::Fields(FieldVisitor& v) {
  v.Field("controller", controller_);
  v.Field("unscaledTime", unscaledTime_);
}

// Nothing restarts here: dropping running_ makes the next Ready do it, even if the same controller
// is set again. The new serial stops the remaining events of a clip that is being delivered.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  running_.reset();
  ++stateSerial_;
}

// Coming back, it starts over from its default state. The first time, what was set while its
// object was being built (a saved island raised as the level loads) stands.
void Animator::OnEnable() {
  if (enabledBefore_) running_.reset();
  enabledBefore_ = true;
  Engine::Current().Service<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
  if (auto* system = Engine::Current().FindService<AnimationSystem>()) system->Unregister(*this);
}

// Starts the controller on first use, so a parameter set before the first Advance is stored after
// the defaults and is not overwritten by them.
bool Animator::Ready() {
  if (!controller_) return false;
  if (running_ != controller_) Restart();
  return true;
}

// Needs a controller. The transforms are bound again only for a different one; binding anew on
// every restart would take the pose shown at that moment as the rest pose. Values are pushed in
// the controller's order, so an index from FindParameter fits values_ too.
void Animator::Restart() {
  running_ = controller_;
  if (transforms_.Bound() != running_)
    transforms_.Bind(GetSceneObject(), running_, [this](const std::string& text) { Warn(text); });
  values_.clear();
  for (const AnimatorParameter& parameter : running_->Parameters())
    values_.push_back(parameter.defaultValue);
  Enter(running_->DefaultState());
}

// Entering the state already running counts as a new entry: its clock returns to 0, and events at
// time 0 are due again through atStateStart_.
void Animator::Enter(int state, float fadeSeconds) {
  state_ = state;
  stateTime_ = 0.0;
  atStateStart_ = true;
  ++stateSerial_;
  transforms_.BeginCrossfade(fadeSeconds);
}

void Animator::Warn(const std::string& text) const {
  Log::Warning("Animator on " + Quoted(GetSceneObject().Name()) + ": " + text);
}

// Gives an index valid in values_, or -1 after a warning, in which case setters do nothing and
// getters return zero or false. triggerReadsAsBool lets GetBool look at a trigger, while SetBool
// on one is refused.
int Animator::Parameter(std::string_view name, AnimatorParameterType type,
                        bool triggerReadsAsBool) {
  if (!Ready()) {
    Warn("no controller, parameter " + Quoted(name) + " ignored");
    return -1;
  }
  const int index = running_->FindParameter(name);
  if (index < 0) {
    Warn("no parameter " + Quoted(name));
    return -1;
  }
  const AnimatorParameterType actual = running_->Parameters()[index].type;
  const bool readable = triggerReadsAsBool && type == AnimatorParameterType::Bool &&
                        actual == AnimatorParameterType::Trigger;
  if (actual != type && !readable) {
    Warn("parameter " + Quoted(name) + " is of type " +
         std::string(AnimatorParameterTypeName(actual)) + ", not " +
         std::string(AnimatorParameterTypeName(type)));
    return -1;
  }
  return index;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
  if (const int i = Parameter(name, AnimatorParameterType::Int, false); i >= 0)
    values_[i].integer = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (const int i = Parameter(name, AnimatorParameterType::Float, false); i >= 0)
    values_[i].number = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (const int i = Parameter(name, AnimatorParameterType::Bool, false); i >= 0)
    values_[i].flag = value;
}
// The flag stays up until a transition that tests it is taken, ResetTrigger lowers it or the
// controller restarts.
void Animator::SetTrigger(std::string_view name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, false); i >= 0)
    values_[i].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, false); i >= 0)
    values_[i].flag = false;
}
int32_t Animator::GetInteger(std::string_view name) {
  const int i = Parameter(name, AnimatorParameterType::Int, false);
  return i >= 0 ? values_[i].integer : 0;
}
float Animator::GetFloat(std::string_view name) {
  const int i = Parameter(name, AnimatorParameterType::Float, false);
  return i >= 0 ? values_[i].number : 0.0f;
}
bool Animator::GetBool(std::string_view name) {
  const int i = Parameter(name, AnimatorParameterType::Bool, true);
  return i >= 0 && values_[i].flag;
}
// Asks controller_ directly, so unlike the getters it neither starts the controller nor warns.
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

const std::string& Animator::CurrentStateName() {
  return Ready() ? running_->States()[state_].name : kNoState;
}

bool Animator::IsInState(std::string_view name) {
  return Ready() && CurrentStateName() == name;
}

// Counts whole turns as well, since stateTime_ is not wrapped: 5 seconds into a looping clip of
// length 2 gives 2.5.
float Animator::CurrentStateNormalizedTime() {
  if (!Ready()) return 0.0f;
  return static_cast<float>(stateTime_ / running_->States()[state_].clip.length);
}

void Animator::Play(std::string_view stateName) {
  if (!Ready()) {
    Warn("no controller, cannot play " + Quoted(stateName));
    return;
  }
  const int state = running_->FindState(stateName);
  if (state < 0) {
    Warn("no state " + Quoted(stateName));
    return;
  }
  Enter(state);
}

// Int parameters compare their integer and others their number, exactly and without tolerance; the
// flag modes read the flag that bools and triggers share.
bool Animator::Holds(const AnimatorCondition& condition) const {
  const AnimatorValue& value = values_[condition.parameter];
  const AnimatorValue& threshold = condition.threshold;
  const bool isInt = running_->Parameters()[condition.parameter].type == AnimatorParameterType::Int;
  switch (condition.mode) {
    case AnimatorConditionMode::Greater:
      return isInt ? value.integer > threshold.integer : value.number > threshold.number;
    case AnimatorConditionMode::Less:
      return isInt ? value.integer < threshold.integer : value.number < threshold.number;
    case AnimatorConditionMode::Equals:
      return isInt ? value.integer == threshold.integer : value.number == threshold.number;
    case AnimatorConditionMode::NotEqual:
      return isInt ? value.integer != threshold.integer : value.number != threshold.number;
    case AnimatorConditionMode::True:
    case AnimatorConditionMode::Trigger:
      return value.flag;
    case AnimatorConditionMode::False:
      return !value.flag;
  }
  return false;
}

// The first transition that passes wins, so the order given by TransitionsFrom is the priority.
bool Animator::TryTransition() {
  const float played = CurrentStateNormalizedTime();
  for (const int index : running_->TransitionsFrom(state_)) {
    const AnimatorTransition& t = running_->Transitions()[index];
    // Without this, an any-state transition whose conditions stay true would re-enter its own
    // target on every Advance and hold it at its start.
    if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.canTransitionToSelf)
      continue;
    // Compared with all turns played, not the place within the current one: an exit time of 0.9
    // holds a looping clip back only during its first turn.
    if (t.exitTime && played < *t.exitTime) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const AnimatorCondition& c) { return Holds(c); }))
      continue;
    // Triggers are used up only once every condition has held; a transition that fails leaves them
    // raised for another one or a later frame.
    for (const AnimatorCondition& c : t.conditions)
      if (c.mode == AnimatorConditionMode::Trigger) values_[c.parameter].flag = false;
    Enter(t.to, t.duration);
    return true;
  }
  return false;
}

// Unbinding first restores the rest pose and makes Restart look the descendants up again. Applying
// the curves with no time passed shows the default state's first pose at once instead of at the
// next Advance.
void Animator::Rebind() {
  if (!controller_) return;
  transforms_.Unbind();
  Restart();
  ApplyCurves(running_->States()[state_].clip, 0.0f);
}

void Animator::Advance(float dt) {
  if (!Ready()) return;
  TryTransition();
  PlayClip(running_->States()[state_].clip, dt);
}

void Animator::PlayClip(const AnimationClip& clip, float dt) {
  // A negative parameter counts as 0, so it can stop the clip but not turn it back. With dt 0.1,
  // speed 2 and a parameter of 1.5 the state moves on by 0.3 seconds.
  const float speedFactor =
      clip.speedParameter >= 0 ? std::max(values_[clip.speedParameter].number, 0.0f) : 1.0f;
  const double from = stateTime_;
  const double to = from + static_cast<double>(dt) * clip.speed * speedFactor;
  const bool includeStart = atStateStart_;
  // The clock and the start flag are stored before any receiver runs; written afterwards, they
  // would overwrite the fresh start made by a receiver that calls Play.
  atStateStart_ = false;
  stateTime_ = to;
  ApplyCurves(clip, dt);
  const uint64_t serial = stateSerial_;
  // An animator advanced without being registered still sends its events; only losing the
  // registration during delivery ends them.
  const bool wasRegistered = registered_;
  EventsBetween(clip, from, to, includeStart, due_);
  for (const DueEvent& event : due_) {
    // A receiver may change the state or switch the animator off; the rest of this clip's
    // events then no longer happen.
    if (stateSerial_ != serial || (wasRegistered && !registered_)) return;
    SendEvent(event.id);
  }
}

void Animator::ApplyCurves(const AnimationClip& clip, float dt) {
  const double length = clip.length;
  // A looping clip wraps, so at exactly its length it shows time 0; any other holds its last pose.
  const auto time =
      static_cast<float>(clip.loop ? std::fmod(stateTime_, length) : std::min(stateTime_, length));
  // Runs even for a clip without curves, because descendants moved by an earlier state must still
  // ease back to their rest pose.
  transforms_.Apply(state_, clip, time, dt);
  if (clip.curves.empty()) return;
  for (const auto& component : GetSceneObject().Components())
    if (auto* receiver = dynamic_cast<AnimatedPropertyReceiver*>(component.get()))
      for (const AnimationCurve& curve : clip.curves)
        if (!curve.MovesTransform())
          receiver->OnAnimatedProperty(curve.property, curve.Sample(time));
}

// Every receiver on the object gets the event, even if an earlier one changes the state; PlayClip
// checks for that only between events.
void Animator::SendEvent(int id) {
  // A receiver may add components to the object while the event goes round.
  receivers_.clear();
  for (const auto& component : GetSceneObject().Components()) receivers_.push_back(component.get());
  for (Component* component : receivers_)
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component))
      receiver->OnAnimationEvent(id);
}

}  // namespace engine
