#include "engine/ui/Spin.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace engine {

void Spin::Fields(FieldVisitor& v) {
  v.Field("axis", axis_);
  v.Field("speed", speed_);
  v.Field("ignoreTimeScale", ignoreTimeScale_);
}

void Spin::OnUpdate() {
  // An axis too short to have a direction turns nothing rather than spinning on noise.
  if (IsNearlyZero(axis_) || speed_ == 0.0f) return;
  const float step = ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Transform& t = GetTransform();
  const glm::quat turn = glm::angleAxis(glm::radians(speed_ * step), glm::normalize(axis_));
  t.SetLocalRotation(turn * t.LocalRotation());
}

}  // namespace engine
