#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

class AssetDatabase;

// A state machine shared by the animators that use it: parameters with their defaults, states
// with their clips, and the transitions between them. A JSON file in assets/animators/; the
// format is described with AnimatorControllerParser.
class AnimatorController {
 public:
  static constexpr std::string_view kAssetKind = "animator controller";
  static constexpr std::string_view kAssetFolder = "animators";
  static constexpr std::string_view kAssetExtension = ".json";

  // The parts must already be consistent (indices in range); the parser checks files.
  AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states,
                     std::vector<AnimatorTransition> transitions, int defaultState,
                     std::string name = {});

  static std::shared_ptr<AnimatorController> LoadAsset(AssetDatabase&,
                                                       const std::filesystem::path& file,
                                                       std::string& error);

  // The asset's name, for warnings; empty for one made from text.
  const std::string& Name() const { return name_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  int DefaultState() const { return defaultState_; }
  // -1 when there is none of that name.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  // The transitions that may leave `state`, in the order they are tried: those from any state
  // first, then the state's own, each in file order.
  const std::vector<int>& TransitionsFrom(int state) const { return outgoing_[state]; }

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_;
  std::string name_;
  std::vector<std::vector<int>> outgoing_;
};

}  // namespace engine
