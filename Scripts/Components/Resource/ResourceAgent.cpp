/*
 * Flies a model by a progress value that runs from 0 to 1 and drives both its position and its
 * scale. Either Init sets the end points and calls BeginFlight, which resets the progress and
 * picks spin and scales; OnUpdate then moves, scales and checks for arrival. The movement type
 * decides whether the end is a live object or a fixed point, and whether time is measured against
 * the fly time or one second.
 */
#include "Scripts/Components/Resource/ResourceAgent.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Rejection sampling keeps the draw uniform over the ball and the sequence seeded.
glm::vec3 RandomInsideUnitSphere() {
  // Draws from the enclosing cube and retries outside the ball; about half the draws (pi / 6) are
  // kept, so the loop ends quickly.
  for (;;) {
    const glm::vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                      engine::Random::Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

const ResourceViewData* Views() {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  return base ? base->ResourceViewData.get() : nullptr;
}

}  // namespace

void ResourceAgent::Init(engine::Transform& destination, bool fromTo, float height, float flyTime) {
  _destination = &destination.GetSceneObject();
  BeginFlight(flyTime, ScaleType::ChangeSize);
  if (fromTo) {
    _height = height;
    _startPoint = GetTransform().Position();
    _slope = 0.0f;
  }
  _movementType = AgentMoveType::Direct;
}

void ResourceAgent::Init(glm::vec3 moveDirection, float offsetRandomFactor, float height,
                         float flyTime) {
  // Fixed once here, so a throw needs no target object while it flies.
  _destinationPoint =
      GetTransform().Position() + moveDirection + RandomInsideUnitSphere() * offsetRandomFactor;
  _maxParabolaHeight = height;
  BeginFlight(flyTime, ScaleType::Disapper);
  _height = engine::Random::Range(1.0f, _maxParabolaHeight);
  _startPoint = GetTransform().Position();
  _slope = engine::Random::Range(-_maxSlope, _maxSlope);
  _movementType = AgentMoveType::ToAir;
}

void ResourceAgent::BeginFlight(float flyTime, ScaleType scaleType) {
  _flyTIme = flyTime;
  _lerpValue = 0.0f;
  // Drawn for a straight flight too, which does not spin, so that a later switch to Parabola has
  // its speeds ready.
  for (int axis = 0; axis < 3; ++axis)
    _randomRotation[axis] = static_cast<float>(engine::Random::Range(kMinSpin, kMaxSpinExclusive));
  _scaleType = scaleType;
  // Without base data the model keeps the size its template gives it.
  if (const ResourceViewData* views = Views()) {
    _startScale = views->CreatedResourceStartScale;
    _endScale = _scaleType == ScaleType::ChangeSize ? views->CreatedResourceEndScale
                                                    : views->DisappearResourceEndScale;
  }
  GetTransform().SetLocalScale(glm::vec3(_startScale));
}

void ResourceAgent::OnUpdate() {
  // A lost target ends the flight before Arrive can run, so listeners are not told of a landing
  // that did not happen.
  if (!Move(engine::Time::DeltaTime())) {
    GetSceneObject().GetScene().Destroy(GetSceneObject());
    return;
  }
  ApplyScale();
  // The exact comparison works because the clamp in Move yields exactly 1 once the progress
  // reaches or passes it.
  if (_lerpValue == 1.0f) Arrive();
}

bool ResourceAgent::Move(float dt) {
  engine::Transform& transform = GetTransform();
  // A throw is exempt because it has no target object and would otherwise be destroyed in its
  // first frame.
  if (_movementType != AgentMoveType::ToAir && DestinationGone()) return false;
  if (_movementType == AgentMoveType::Direct) {
    // A fly time of zero or less lands at once rather than dividing by it.
    const float step = _flyTIme > 0.0f ? dt / _flyTIme : 1.0f;
    _lerpValue = std::clamp(_lerpValue + step, 0.0f, 1.0f);
    const glm::vec3 target = _destination->GetTransform().Position();
    // Interpolates from the fixed start, not from the current position, so the model meets even a
    // moving target exactly at progress 1. With a fly time of 0.5 s, a 0.1 s frame adds 0.2 of the
    // way.
    transform.SetPosition(_startPoint + (target - _startPoint) * _lerpValue);
    return true;
  }
  // Throws, and the arcs that borrow their shape, take one second whatever the fly time.
  _lerpValue = std::clamp(_lerpValue + dt, 0.0f, 1.0f);
  const glm::vec3 end = _movementType == AgentMoveType::Parabola
                            ? _destination->GetTransform().Position()
                            : _destinationPoint;
  transform.SetPosition(
      CommonUtils::ParabolaWithSlope(_startPoint, end, _height, _slope, _lerpValue));
  Spin(dt);
  return true;
}

bool ResourceAgent::DestinationGone() const {
  // A target destroyed earlier in this frame still reads as present until the frame ends.
  return !_destination || _destination->DestroyPending();
}

void ResourceAgent::Spin(float dt) {
  engine::Transform& transform = GetTransform();
  // Multiplying on the right turns the model about its own axes; 90 degrees per second over 0.1 s
  // adds 9 degrees.
  transform.SetLocalRotation(transform.LocalRotation() *
                             glm::quat(glm::radians(_randomRotation * dt)));
}

void ResourceAgent::ApplyScale() {
  // Uses the progress Move has just set, so the end scale is reached in the arrival frame.
  GetTransform().SetLocalScale(glm::vec3(_startScale + (_endScale - _startScale) * _lerpValue));
}

void ResourceAgent::Arrive() {
  // Raised before the model is marked for destruction, so listeners run while the flight's object
  // is still in place.
  OnReachTarget.Invoke();
  OnReachTarget.Clear();
  GetSceneObject().GetScene().Destroy(GetSceneObject());
}
