#include "Scripts/Components/Player/PlayerCameraController.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kZeroSquared = 1e-10f;

// The rotation looking along forward with the world's up; straight up or down has no yaw to
// keep, so z stands in for up there.
glm::quat LookAlong(glm::vec3 forward) {
  const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(forward, up);
}

}  // namespace

void PlayerCameraController::Fields(engine::FieldVisitor& v) {
  v.Field("CameraParent", CameraParent);
  v.Field("CameraTarget", CameraTarget);
  v.Field("Forward", Forward);
}

void PlayerCameraController::OnStart() {
  SendCamera();
}

void PlayerCameraController::OnLateUpdate() {
  SendCamera();
}

void PlayerCameraController::SendCamera() {
  if (glm::dot(Forward, Forward) >= kZeroSquared)
    GetTransform().SetRotation(LookAlong(glm::normalize(Forward)));
  if (!CameraParent || !CameraTarget) return;
  const glm::vec3 from = CameraParent->GetTransform().Position();
  const glm::vec3 to = CameraTarget->GetTransform().Position();
  CameraMoveTo_Message move(from, true);
  GEMP::Emit(GEMP::Events::CameraMoveTo, &move);
  const glm::vec3 toTarget = to - from;
  // Parent and target on one spot give no direction: the camera keeps its rotation.
  if (glm::dot(toTarget, toTarget) < kZeroSquared) return;
  CameraRotation_Message rotation(LookAlong(glm::normalize(toTarget)), true);
  GEMP::Emit(GEMP::Events::CameraRotation, &rotation);
}
