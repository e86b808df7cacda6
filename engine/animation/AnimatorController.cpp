#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorControllerParser.h"

namespace engine {

AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorState> states,
                                       std::vector<AnimatorTransition> transitions,
                                       int defaultState)
    : parameters_(std::move(parameters)),
      states_(std::move(states)),
      transitions_(std::move(transitions)),
      defaultState_(defaultState),
      outgoing_(states_.size()) {
  for (std::vector<int>& list : outgoing_)
    for (int i = 0; i < static_cast<int>(transitions_.size()); ++i)
      if (transitions_[i].from == AnimatorTransition::kAnyState) list.push_back(i);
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

namespace engine {

float AnimationCurve::Sample(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    const glm::vec2 a = keys[i - 1];
    const glm::vec2 b = keys[i];
    if (time > b.x) continue;
    return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
  }
  return keys.back().y;
}

}  // namespace engine
