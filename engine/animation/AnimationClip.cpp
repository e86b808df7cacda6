/*
 * Looks up transform channels by property name and samples key curves.
 */
#include "engine/animation/AnimationClip.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, kTransformChannelCount> kChannelNames = {
    "position.x", "position.y", "position.z", "rotation.x", "rotation.y",
    "rotation.z", "scale.x",    "scale.y",    "scale.z",    "active"};

}  // namespace

std::optional<TransformChannel> FindTransformChannel(std::string_view property) {
  // The index is the enum value, so the names must stay in enum order.
  for (int i = 0; i < kTransformChannelCount; ++i)
    if (kChannelNames[i] == property) return static_cast<TransformChannel>(i);
  return std::nullopt;
}

std::string_view TransformChannelNames() {
  return "position.x|y|z, rotation.x|y|z (Euler degrees), scale.x|y|z or active";
}

float AnimationCurve::Sample(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    const glm::vec2 a = keys[i - 1];
    const glm::vec2 b = keys[i];
    if (time > b.x) continue;
    // Keys (0, 0) and (2, 10) give 2.5 at time 0.5. Where two keys share a time, that exact time
    // yields the earlier one's value.
    return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
  }
  return keys.back().y;
}

}  // namespace engine
