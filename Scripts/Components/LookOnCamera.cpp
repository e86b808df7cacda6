/*
 * Rotates its object along the line to the main camera in the late update, once ordinary updates
 * have run. Without a main camera the rotation stays as it was.
 */
#include "Scripts/Components/LookOnCamera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"

namespace {

// Closer than this the direction to the camera is noise; the object keeps its rotation.
constexpr float kMinDistance = 1e-5f;

}  // namespace

void LookOnCamera::Fields(engine::FieldVisitor& v) {
  v.Field("Invert", Invert);
}

void LookOnCamera::OnLateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Transform& transform = GetTransform();
  const glm::vec3 toCamera = camera->GetTransform().Position() - transform.Position();
  const float distance = glm::length(toCamera);
  if (distance < kMinDistance) return;
  // Dividing by the distance gives a direction of length 1, so an Invert of 1 or -1 changes only
  // which way it points.
  transform.SetRotation(engine::LookRotation(toCamera / distance * static_cast<float>(Invert)));
}
