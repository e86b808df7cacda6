/*
 * Poses the objects below an animator from the curves of its current state. Bind turns paths into
 * target indices and curves into slots, then records the rest pose; Apply builds a frame's pose
 * from rest, lays the clip's values over it, blends if a crossfade runs, and hands the result to
 * Write. The four pose arrays share one layout, a run of floats per target in the order of
 * TransformChannel, and get their size in ReadRestPose, so a target index is good for all of them.
 */
#include "engine/animation/AnimatedTransforms.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextExcerpt.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr int kStride = kTransformChannelCount;
constexpr int kPositionAt = static_cast<int>(TransformChannel::PositionX);
constexpr int kRotationAt = static_cast<int>(TransformChannel::RotationX);
constexpr int kScaleAt = static_cast<int>(TransformChannel::ScaleX);
constexpr int kActiveAt = static_cast<int>(TransformChannel::Active);

// The child of `root` along the names of `path`; inactive ones count (a tool hidden until used).
SceneObject* FindDescendant(SceneObject& root, const std::string& path) {
  SceneObject* at = &root;
  size_t begin = 0;
  // For "Model/ArmRight" the first name ends at 5, the second at 14, and begin then becomes 15,
  // past the size, which ends the walk. A name without a match makes `at` null and ends it early.
  while (at && begin <= path.size()) {
    const size_t end = std::min(path.find('/', begin), path.size());
    const std::string_view name(path.data() + begin, end - begin);
    SceneObject* next = nullptr;
    for (const Transform* child : at->GetTransform().Children())
      if (child->GetSceneObject().Name() == name) {
        next = &child->GetSceneObject();
        break;
      }
    at = next;
    begin = end + 1;
  }
  return at;
}

// Euler angles come back from a rotation as 0 to 360; keys are written around 0 (-30 to 30).
float AroundZero(float degrees) {
  // 350 gives 530, wrapped 170, so -10; -200 gives -20, lifted to 340, so 160. The result lies
  // from -180 up to but not including 180.
  const float wrapped = std::fmod(degrees + 180.0f, 360.0f);
  return (wrapped < 0.0f ? wrapped + 360.0f : wrapped) - 180.0f;
}

glm::vec3 Vec3At(const std::vector<float>& values, size_t at) {
  return {values[at], values[at + 1], values[at + 2]};
}

}  // namespace

int AnimatedTransforms::TargetAt(SceneObject& root, const std::string& path, PathIndex& known) {
  // Misses are remembered too, as -1. A path shared by several states gets one target, so its
  // object is written once a frame.
  for (const auto& [knownPath, index] : known)
    if (knownPath == path) return index;
  SceneObject* object = FindDescendant(root, path);
  const int index = object ? static_cast<int>(targets_.size()) : -1;
  if (object) targets_.push_back({Ref<SceneObject>(object), 0});
  known.emplace_back(path, index);
  return index;
}

void AnimatedTransforms::Bind(SceneObject& root,
                              std::shared_ptr<const AnimatorController> controller,
                              const Warn& warn) {
  // The old targets must be back at rest before ReadRestPose runs, or an animated pose would be
  // taken for the rest pose.
  Unbind();
  controller_ = std::move(controller);
  PathIndex known;
  std::vector<std::pair<std::string, std::string>> missing;  // path, the states that use it
  const std::vector<AnimatorState>& states = controller_->States();
  for (const AnimatorState& state : states) {
    // With 3, 0 and 2 slots in three states this becomes 0, 3, 3, 5; the closing entry after the
    // loop lets Apply read s + 1 for the last state as well.
    stateBegins_.push_back(static_cast<int>(slots_.size()));
    const std::vector<AnimationCurve>& curves = state.clip.curves;
    for (size_t c = 0; c < curves.size(); ++c) {
      if (!curves[c].MovesTransform()) continue;
      const int target = TargetAt(root, curves[c].path, known);
      if (target < 0) {
        auto entry = std::find_if(missing.begin(), missing.end(),
                                  [&](const auto& m) { return m.first == curves[c].path; });
        if (entry == missing.end()) entry = missing.insert(missing.end(), {curves[c].path, ""});
        const std::string name = Quoted(state.name);
        // A state with several curves on the same missing path is listed once.
        if (entry->second.find(name) == std::string::npos)
          entry->second += (entry->second.empty() ? "" : ", ") + name;
        continue;
      }
      const int channel = static_cast<int>(curves[c].channel);
      // Tested from the highest group down, so the first match is right: channel 4, rotation.y,
      // fails 9 and 6 and passes 3. One axis claims its whole group, and the other two axes are
      // then written from the rest pose.
      targets_[target].groups |= channel >= kActiveAt     ? kActive
                                 : channel >= kScaleAt    ? kScale
                                 : channel >= kRotationAt ? kRotation
                                                          : kPosition;
      slots_.push_back({static_cast<int>(c), target * kStride + channel});
    }
  }
  stateBegins_.push_back(static_cast<int>(slots_.size()));
  // Needs the final number of targets, so it follows the loop over the states.
  ReadRestPose();
  for (const auto& [path, users] : missing)
    warn("controller " + Quoted(controller_->Name()) + ": no child " + Quoted(path) + " below " +
         Quoted(root.Name()) + " (used by " + users + "); its curves do nothing");
}

void AnimatedTransforms::ReadRestPose() {
  rest_.assign(targets_.size() * kStride, 0.0f);
  for (size_t t = 0; t < targets_.size(); ++t) {
    SceneObject& object = *targets_[t].object;
    const Transform& transform = object.GetTransform();
    const glm::vec3 euler = transform.LocalEulerAngles();
    const glm::vec3 values[] = {transform.LocalPosition(),
                                {AroundZero(euler.x), AroundZero(euler.y), AroundZero(euler.z)},
                                transform.LocalScale()};
    float* at = &rest_[t * kStride];
    for (const glm::vec3& v : values) {
      *at++ = v.x;
      *at++ = v.y;
      *at++ = v.z;
    }
    *at = object.ActiveSelf() ? 1.0f : 0.0f;
  }
  // All four arrays have the same size from here on, so the copies made per frame fit without
  // growing them.
  pose_ = rest_;
  clipPose_ = rest_;
  fadeFrom_ = rest_;
  fadeSeconds_ = 0.0f;
}

void AnimatedTransforms::Unbind() {
  if (!targets_.empty()) {
    // Write touches just the groups that curves claimed, so what code moved in the others stays.
    pose_ = rest_;
    Write();
  }
  controller_.reset();
  targets_.clear();
  slots_.clear();
  stateBegins_.clear();
  rest_.clear();
  pose_.clear();
  clipPose_.clear();
  fadeFrom_.clear();
  fadeSeconds_ = 0.0f;
}

void AnimatedTransforms::BeginCrossfade(float seconds) {
  fadeSeconds_ = seconds;
  fadeTime_ = 0.0f;
  // Starts from the pose shown, not from a clip, so a crossfade cut short by another goes on
  // without a jump.
  std::copy(pose_.begin(), pose_.end(), fadeFrom_.begin());
}

void AnimatedTransforms::Apply(int state, const AnimationClip& clip, float time, float dt) {
  if (targets_.empty()) return;
  // What the previous state moved and this one does not thereby returns to rest.
  std::copy(rest_.begin(), rest_.end(), clipPose_.begin());
  for (int i = stateBegins_[state]; i < stateBegins_[state + 1]; ++i)
    clipPose_[slots_[i].value] = clip.curves[slots_[i].curve].Sample(time);
  if (fadeSeconds_ > 0.0f) {
    fadeTime_ += dt;
    // A step of 0.1 into a fade of 0.4 gives a weight of 0.25; past the end it stays at 1.
    const float w = std::min(fadeTime_ / fadeSeconds_, 1.0f);
    for (size_t i = 0; i < pose_.size(); ++i) {
      const int channel = static_cast<int>(i % kStride);
      const float from = fadeFrom_[i];
      const float to = clipPose_[i];
      // Active cannot be half on, so it takes the new value at once. Rotation from 170 to -170
      // differs by -340, which wraps to 20, so half way is 180 and not 0.
      if (channel == kActiveAt)
        pose_[i] = to;
      else if (channel >= kRotationAt && channel < kScaleAt)
        pose_[i] = from + AroundZero(to - from) * w;  // the short way round
      else
        pose_[i] = glm::mix(from, to, w);
    }
    if (w >= 1.0f) fadeSeconds_ = 0.0f;
  } else {
    std::copy(clipPose_.begin(), clipPose_.end(), pose_.begin());
  }
  Write();
}

void AnimatedTransforms::Write() {
  for (size_t t = 0; t < targets_.size(); ++t) {
    SceneObject* object = targets_[t].object.Get();
    // A destroyed object keeps its place in the list, since slots and poses go by index.
    if (!object) continue;
    const unsigned groups = targets_[t].groups;
    const size_t at = t * kStride;
    Transform& transform = object->GetTransform();
    if (groups & kPosition) transform.SetLocalPosition(Vec3At(pose_, at + kPositionAt));
    if (groups & kRotation) transform.SetLocalEulerAngles(Vec3At(pose_, at + kRotationAt));
    if (groups & kScale) transform.SetLocalScale(Vec3At(pose_, at + kScaleAt));
    const bool active = pose_[at + kActiveAt] >= 0.5f;
    if ((groups & kActive) && object->ActiveSelf() != active) object->SetActive(active);
  }
}

}  // namespace engine
