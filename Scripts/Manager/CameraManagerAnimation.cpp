/*
 * Holds a target position and rotation for the camera rig and eases the rig toward them every
 * frame. The message handlers write the targets, and forced requests place the rig immediately as
 * well; the update subtracts OffsetFromDestination from the destination and leaves the transform
 * alone once both targets are met. Changing the animator state or a global destroy resets the
 * targets to the origin and the identity rotation. Without a CameraParent the requests are still
 * stored but nothing is moved.
 */
#include "Scripts/Manager/CameraManagerAnimation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Compared with a squared length, so it stands for a distance of 0.00001 units without needing a
// square root.
constexpr float kAtTargetSquared = 1e-10f;
// The dot of two unit quaternions is the cosine of half the angle between them, so this allows
// about 0.16 degrees.
constexpr float kSameRotationDot = 0.999999f;
// World units: closer than this the rig takes the goal position outright.
constexpr float kSnapDistance = 0.01f;
// Degrees: closer than this the rig takes the rotation instead of easing on.
constexpr float kSnapDegrees = 0.01f;

// A quaternion and its negative are the same rotation, hence the absolute value. The min matters
// because rounding can push the dot slightly above 1, where acos returns NaN. The dot gives half
// the angle, so the result is doubled.
float DegreesBetween(glm::quat a, glm::quat b) {
  const float dot = std::min(1.0f, std::abs(glm::dot(a, b)));
  return glm::degrees(2.0f * std::acos(dot));
}

// Normalised interpolation the short way round.
glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void CameraManagerAnimation::Fields(engine::FieldVisitor& v) {
  v.Field("CameraParent", CameraParent);
  v.Field("OffsetFromDestination", OffsetFromDestination);
  v.Field("Speed", Speed);
  v.Field("MoveAlongX", MoveAlongX);
  v.Field("MoveAlongY", MoveAlongY);
  v.Field("MoveAlongZ", MoveAlongZ);
}

void CameraManagerAnimation::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  _animator = GetComponent<engine::Animator>();
  // Until someone asks for a move the rig stays where the scene put it.
  if (CameraParent) {
    const engine::Transform& rig = CameraParent->GetTransform();
    // The offset is added because OnUpdate takes it off again: a rig at height 5 with an offset of
    // 2 stores 7, and its target comes out as 5, where it already stands.
    _destination = rig.Position() + OffsetFromDestination;
    _rotation = rig.Rotation();
  }
}

void CameraManagerAnimation::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void CameraManagerAnimation::I_CameraMoveTo(Payload* data) {
  auto* m = As<CameraMoveTo_Message>(data);
  if (!m) return;
  // Stays false until the next animator state message sets it.
  AnimationStateChanged = false;
  _destination = m->EndPosition;
  // A forced move sets all three axes, whatever the MoveAlong flags say, and lands exactly on the
  // target that OnUpdate computes, so no easing follows.
  if (m->ForceMove && CameraParent)
    CameraParent->GetTransform().SetPosition(m->EndPosition - OffsetFromDestination);
}

void CameraManagerAnimation::I_CameraRotation(Payload* data) {
  auto* m = As<CameraRotation_Message>(data);
  if (!m) return;
  _rotation = m->Rotation;
  if (m->Force && CameraParent) CameraParent->GetTransform().SetRotation(_rotation);
}

void CameraManagerAnimation::I_CameraSetAnimatorState(Payload* data) {
  auto* m = As<CameraSetAnimatorState_Message>(data);
  if (!m) return;
  AnimationStateChanged = true;
  // A cleared rotation is the identity: an all-zero quaternion is no rotation at all.
  _rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  _destination = glm::vec3(0.0f);
  if (_animator) _animator->SetInteger(_animatorStateName, m->State);
}

// The targets are cleared even without a rig; with one, it is moved in the same call instead of
// easing back.
void CameraManagerAnimation::I_GlobalDestroy(Payload*) {
  _rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  _destination = glm::vec3(0.0f);
  if (!CameraParent) return;
  CameraParent->GetTransform().SetPosition(_destination);
  CameraParent->GetTransform().SetRotation(_rotation);
}

void CameraManagerAnimation::I_GamePause(Payload*) {}

void CameraManagerAnimation::OnUpdate() {
  if (!CameraParent) return;
  engine::Transform& rig = CameraParent->GetTransform();
  const glm::vec3 target = _destination - OffsetFromDestination;
  const glm::vec3 position = rig.Position();
  const glm::vec3 toTarget = target - position;
  const bool atTarget = glm::dot(toTarget, toTarget) < kAtTargetSquared;
  // Both conditions must hold, so a rig in place but still turning goes on. The absolute value
  // again treats opposite signs as one rotation.
  if (atTarget && std::abs(glm::dot(rig.Rotation(), _rotation)) > kSameRotationDot) return;

  // The clamp keeps a long frame from overshooting: Speed 5 and a frame of 0.3 seconds would give
  // 1.5, which becomes 1 and lands on the goal. At Speed 1 and 0.02 seconds the rig covers 2
  // percent of the gap.
  const float k = std::clamp(engine::Time::DeltaTime() * Speed, 0.0f, 1.0f);
  // A switched-off axis uses the rig's own coordinate as its goal and so does not move.
  const glm::vec3 goal(MoveAlongX ? target.x : position.x, MoveAlongY ? target.y : position.y,
                       MoveAlongZ ? target.z : position.z);
  // Covering a fraction of the gap each frame never quite arrives, so the last stretch is taken in
  // one step.
  if (glm::distance(position, goal) >= kSnapDistance)
    rig.SetPosition(position + (goal - position) * k);
  else
    rig.SetPosition(goal);

  const glm::quat rotation = rig.Rotation();
  if (DegreesBetween(rotation, _rotation) <= kSnapDegrees)
    rig.SetRotation(_rotation);
  else
    rig.SetRotation(Nlerp(rotation, _rotation, k));
}
