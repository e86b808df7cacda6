#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Turns its object about `axis` (in its parent's space) at `speed` degrees per second: the
// slow turn of a model shown on a card or a shop cell.
class Spin : public Component {
 public:
  Spin() = default;

  void Fields(FieldVisitor& v) override;

  glm::vec3 Axis() const { return axis_; }
  void SetAxis(glm::vec3 axis) { axis_ = axis; }
  float Speed() const { return speed_; }
  void SetSpeed(float degreesPerSecond) { speed_ = degreesPerSecond; }
  // Turns on real time, so a model in a pause menu keeps turning.
  bool IgnoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  void OnUpdate() override;

 private:
  glm::vec3 axis_{0.0f, 1.0f, 0.0f};
  float speed_ = 20.0f;
  bool ignoreTimeScale_ = false;
};

}  // namespace engine
