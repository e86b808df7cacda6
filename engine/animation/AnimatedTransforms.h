#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AnimatorController;
class SceneObject;
struct AnimationClip;

// The descendants an animator's clips move, found once by path when the animator takes up its
// controller, each with the pose it had then: a state whose clip does not move something leaves
// it in that pose. Posing is a pass over flat arrays, with no look-up by name and no allocation
// per frame.
class AnimatedTransforms {
 public:
  using Warn = std::function<void(const std::string&)>;

  // Finds what the curves of every state name below `root`. A path that names nothing is one
  // warning naming it and the states that use it; its curves do nothing.
  void Bind(SceneObject& root, std::shared_ptr<const AnimatorController> controller,
            const Warn& warn);
  // Puts everything bound back in its pose from before, and forgets it.
  void Unbind();
  const std::shared_ptr<const AnimatorController>& Bound() const { return controller_; }

  // The next poses ease from the one shown now into the new state's over `seconds` (0: none).
  void BeginCrossfade(float seconds);
  // Poses what is bound as `state`'s clip has it at `time`; `dt` moves a crossfade on.
  void Apply(int state, const AnimationClip& clip, float time, float dt);

 private:
  // What a target has moved by any state, so the rest is left alone for code to move.
  enum Group : unsigned { kPosition = 1, kRotation = 2, kScale = 4, kActive = 8 };

  struct Target {
    Ref<SceneObject> object;
    unsigned groups = 0;
  };
  // A curve of a state's clip and the pose value it sets.
  struct CurveSlot {
    int curve;
    int value;
  };

  // What each path named so far leads to: a target's index, or -1 for nothing.
  using PathIndex = std::vector<std::pair<std::string, int>>;

  int TargetAt(SceneObject& root, const std::string& path, PathIndex& known);
  void ReadRestPose();
  void Write();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Target> targets_;
  // Every state's curve slots, state after state; stateBegins_[s] is where state s starts.
  std::vector<CurveSlot> slots_;
  std::vector<int> stateBegins_;
  // kTransformChannelCount values per target: the pose before binding, the one being shown, the
  // clip's for this frame, and where a crossfade started.
  std::vector<float> rest_;
  std::vector<float> pose_;
  std::vector<float> clipPose_;
  std::vector<float> fadeFrom_;
  float fadeSeconds_ = 0.0f;
  float fadeTime_ = 0.0f;
};

}  // namespace engine
