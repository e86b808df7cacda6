/*
 * Builds, for each state, the list of transitions that may leave it, and looks up parameters and
 * states by name. The lists are worked out once in the constructor, so later queries only read
 * them. Loading hands the file to the parser, which checks it and calls this constructor with the
 * finished parts.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorControllerParser.h"

namespace engine {

// outgoing_ is sized from the member states_, not from the argument, which has been moved from by
// then. This works because states_ is declared before outgoing_ and so is initialised first.
AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorState> states,
                                       std::vector<AnimatorTransition> transitions,
                                       int defaultState, std::string name)
    : parameters_(std::move(parameters)),
      states_(std::move(states)),
      transitions_(std::move(transitions)),
      defaultState_(defaultState),
      name_(std::move(name)),
      outgoing_(states_.size()) {
  for (std::vector<int>& list : outgoing_)
    for (int i = 0; i < static_cast<int>(transitions_.size()); ++i)
      if (transitions_[i].from == AnimatorTransition::kAnyState) list.push_back(i);
  // A second pass keeps any-state transitions in front. With transitions 0 from state 0, 1 from
  // any state and 2 from state 0, state 0 gets 1, 0, 2.
  for (int i = 0; i < static_cast<int>(transitions_.size()); ++i)
    if (transitions_[i].from != AnimatorTransition::kAnyState)
      outgoing_[transitions_[i].from].push_back(i);
}

std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(AssetDatabase&,
                                                                  const std::filesystem::path& file,
                                                                  std::string& error) {
  return AnimatorControllerParser::ParseFile(file, error);
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (int i = 0; i < static_cast<int>(parameters_.size()); ++i)
    if (parameters_[i].name == name) return i;
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (int i = 0; i < static_cast<int>(states_.size()); ++i)
    if (states_[i].name == name) return i;
  return -1;
}

}  // namespace engine
