#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A moment of a clip at which the animator calls its object's event receivers.
struct AnimationClipEvent {
  float time = 0.0f;
  int id = 0;
};

// What a curve on a descendant of the animator's object drives: one axis of its local position,
// rotation (Euler degrees) or scale, or whether it is active (on from 0.5 up). Written
// "position.x" ... "scale.z" and "active".
enum class TransformChannel : int {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Active,
};
inline constexpr int kTransformChannelCount = 10;

std::optional<TransformChannel> FindTransformChannel(std::string_view property);
// The property names, for error lines.
std::string_view TransformChannelNames();

// A number the clip drives over its time: keys are (time, value) in time order, linear in
// between, held before the first and after the last. Without a path it goes to the property
// receivers of the animator's own object (an image's "alpha"); with one, to a channel of the
// descendant at that path ("Model/ArmRight").
struct AnimationCurve {
  std::string path;
  std::string property;
  TransformChannel channel = TransformChannel::PositionX;
  std::vector<glm::vec2> keys;

  bool MovesTransform() const { return !path.empty(); }
  float Sample(float time) const;
};

// The timing of a state's animation, its events and the properties it drives.
struct AnimationClip {
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  // The float parameter the speed is multiplied by, or -1 for none (a walk that keeps pace with
  // the walker).
  int speedParameter = -1;
  // In time order.
  std::vector<AnimationClipEvent> events;
  std::vector<AnimationCurve> curves;
};

}  // namespace engine
