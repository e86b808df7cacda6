/*
 * Turns an object's pose and lens settings into view and projection matrices, and converts points
 * between world and screen. Enabled cameras register in a shared list, which Main searches in
 * order for the first one marked as main. WorldToScreenPoint goes through both matrices, while the
 * way back skips them and scales the screen position by the visible half extents before applying
 * the object's pose.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnabledInstances.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {

// Covers a camera destroyed while still enabled, which would otherwise leave a dangling pointer in
// the list Main walks.
Camera::~Camera() {
  EnabledInstances<Camera>::Remove(this);
}

Camera* Camera::Main() {
  for (Camera* camera : EnabledInstances<Camera>::All())
    if (camera->isMain_) return camera;
  return nullptr;
}

void Camera::Fields(FieldVisitor& v) {
  v.Field("projection", projection_);
  v.Field("fieldOfView", fieldOfView_);
  v.Field("nearClipPlane", nearClipPlane_);
  v.Field("farClipPlane", farClipPlane_);
  v.Field("orthographicSize", orthographicSize_);
  v.Field("isMain", isMain_);
  v.Field("backgroundColor", backgroundColor_);
}

void Camera::OnEnable() {
  EnabledInstances<Camera>::Add(this);
}
void Camera::OnDisable() {
  EnabledInstances<Camera>::Remove(this);
}

float Camera::Aspect() const {
  return Screen::Current().Aspect();
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
  if (projection_ == Projection::Orthographic) {
    const float halfHeight = orthographicSize_;
    const float halfWidth = halfHeight * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane_,
                           farClipPlane_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), nearClipPlane_, farClipPlane_);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  // For perspective w equals the view depth, which makes far points shrink; for orthographic it is
  // 1.
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const glm::vec2 pixels = (ndc + 1.0f) * 0.5f * Screen::Current().Size();
  return {pixels, view.z};
}

glm::vec3 Camera::ScreenToCameraSpace(glm::vec3 screen) const {
  // Pixels to -1..1: x = 405 on a screen 540 wide gives 0.75 * 2 - 1 = 0.5.
  const glm::vec2 ndc = glm::vec2(screen) / Screen::Current().Size() * 2.0f - 1.0f;
  // The perspective extent grows with depth: at 60 degrees and z = 10 the half height is tan(30
  // degrees) * 10, about 5.77.
  const float halfHeight = projection_ == Projection::Orthographic
                               ? orthographicSize_
                               : std::tan(glm::radians(fieldOfView_) * 0.5f) * screen.z;
  const float halfWidth = halfHeight * Aspect();
  return {ndc.x * halfWidth, ndc.y * halfHeight, screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * ScreenToCameraSpace(screen);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const Transform& t = GetTransform();
  const glm::vec3 origin = ScreenToWorldPoint({screen, nearClipPlane_});
  // Orthographic rays are parallel, so the direction does not depend on the point.
  if (projection_ == Projection::Orthographic) return {origin, t.Forward()};
  // Through the point one unit out, so a zero near plane still gives a direction.
  const glm::vec3 ahead = t.Rotation() * ScreenToCameraSpace({screen, 1.0f});
  return {origin, glm::normalize(ahead)};
}

}  // namespace engine
