/*
 * Moves a camera in two layers: the manager's own transform eases toward an override position and
 * closes in on the look-at point along z, while the camera below it turns toward that point and
 * slides in local space. A move message sets the targets, and a forced one also places the manager
 * at once; the per-frame update does the easing. The camera is looked up whenever it is needed and
 * still unset, and the manager's last position is kept between frames to measure its speed.
 */
#include "Scripts/Manager/CameraManager.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"

namespace {

// A near-zero direction has no facing, so the rotation is left as it is.
void Face(engine::Transform& t, const glm::vec3& direction) {
  if (!engine::IsNearlyZero(direction)) t.SetRotation(engine::LookRotation(direction));
}

// Normalising a zero vector would divide by zero and spread NaN into the transforms.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  return engine::IsNearlyZero(v) ? glm::vec3(0.0f) : glm::normalize(v);
}

}  // namespace

void CameraManager::Fields(engine::FieldVisitor& v) {
  v.Field("OffsetPosition", OffsetPosition);
  v.Field("OffsetViewPosition", OffsetViewPosition);
  v.Field("ClosetZoom", ClosetZoom);
  v.Field("MaxSpeed", MaxSpeed);
  v.Field("FarestLength", FarestLength);
  v.Field("MoveSpeed", MoveSpeed);
  v.Field("RotationSpeed", RotationSpeed);
  v.Field("ZoomSpeed", ZoomSpeed);
}

void CameraManager::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  FindCamera();
  // Starting the override at the manager's own position leaves the first updates no gap to ease
  // across.
  _overridePos = GetTransform().Position();
}

engine::Camera* CameraManager::FindCamera() {
  // A camera below this object is enabled only after this object is created: look again later.
  if (!_camera) {
    engine::Camera* camera = engine::Camera::Main();
    _camera = camera;
    if (camera) _oldPosition = camera->GetTransform().Position();
  }
  return _camera.Get();
}

void CameraManager::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void CameraManager::I_CameraMoveTo(Payload* data) {
  auto* m = As<CameraMoveTo_Message>(data);
  if (!m) return;
  engine::Transform& t = GetTransform();
  // Axes without an override take the present position, so each message also drops whatever an
  // earlier one had set for them.
  _overridePos = t.Position();
  if (m->OverrideXOffset) _overridePos.x = m->OverrideOffsetValue.x;
  if (m->OverrideYOffset) _overridePos.y = m->OverrideOffsetValue.y;
  if (m->OverrideZOffset) _overridePos.z = m->OverrideOffsetValue.z;
  if (m->ForceMove) {
    LookAtPos = m->EndPosition;
    t.SetPosition(OffsetPosition + m->EndPosition);
    if (engine::Camera* camera = FindCamera())
      Face(camera->GetTransform(), LookAtPos - camera->GetTransform().Position());
    return;
  }
  // The view offsets are written into the field itself, so they stay in force for later messages
  // that do not override them.
  if (m->OverrideXOffsetView) OffsetViewPosition.x = m->OverrideOffsetViewValue.x;
  if (m->OverrideYOffsetView) OffsetViewPosition.y = m->OverrideOffsetViewValue.y;
  if (m->OverrideZOffsetView) OffsetViewPosition.z = m->OverrideOffsetViewValue.z;
  LookAtPos = m->EndPosition + OffsetViewPosition;
}

void CameraManager::OnUpdate() {
  const float dt = engine::Time::DeltaTime();
  // A paused frame has no speed to measure.
  if (dt <= 0.0f) return;
  engine::Transform& t = GetTransform();
  glm::vec3 position = t.Position();
  // Covers a fraction 3 * dt of the gap: at dt 0.02 that is 6 percent per frame. Within 0.1 units
  // it rests.
  if (glm::distance(position, _overridePos) > 0.1f)
    position += dt * (_overridePos - position) * 3.0f;

  // s is the direction along z toward the look-at point and d the distance. With ClosetZoom 20,
  // MoveSpeed 1, dt 0.02, the point at z 0 and the manager at z -30, s is 1, d is 30 and the step
  // is 0.2, giving -29.8. A manager nearer than ClosetZoom is not pushed back.
  const float s = LookAtPos.z - position.z < 0.0f ? -1.0f : 1.0f;
  const float d = std::abs(LookAtPos.z - position.z);
  if (d - ClosetZoom > 0.1f) position.z += s * MoveSpeed * dt * (d - ClosetZoom);
  t.SetPosition(position);

  const glm::vec3 dir = NormalizedOrZero(LookAtPos - position);
  if (engine::Camera* eye = FindCamera()) {
    engine::Transform& camera = eye->GetTransform();
    const glm::vec3 forward = camera.Forward();
    // Adding a small part of dir to the current forward turns the camera gradually; a zero dir
    // leaves the direction at forward.
    if (glm::distance(forward, dir) > 0.01f) Face(camera, forward + dt * dir * RotationSpeed);

    const float speed = glm::distance(position, _oldPosition) / dt;
    // The camera's local target shrinks as the manager speeds up. With MaxSpeed 10 and
    // FarestLength 10, speed 4 gives a length of 6, while speed 9.5 gives 0.5, which is below 1
    // and is replaced by the unit vector dir.
    glm::vec3 v = dir * (MaxSpeed - speed);
    if (glm::length(v) > FarestLength) v = glm::normalize(v) * FarestLength;
    if (glm::length(v) < 1.0f) v = dir;
    const glm::vec3 local = camera.LocalPosition();
    if (glm::distance(local, v) > 0.1f)
      camera.SetLocalPosition(local + ZoomSpeed * (v - local) * dt);
  }
  _oldPosition = position;
}
