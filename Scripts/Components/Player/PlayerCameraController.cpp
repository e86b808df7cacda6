/*
 * Turns the rig to its fixed facing, then emits a camera position and a rotation looking from
 * CameraParent to CameraTarget, at start and in each late update.
 */
#include "Scripts/Components/Player/PlayerCameraController.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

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
  // Done before the positions are read, so a parent or target placed below the rig is measured
  // with the rig already facing Forward.
  if (!engine::IsNearlyZero(Forward)) GetTransform().SetRotation(engine::LookRotation(Forward));
  if (!CameraParent || !CameraTarget) return;
  const glm::vec3 from = CameraParent->GetTransform().Position();
  const glm::vec3 to = CameraTarget->GetTransform().Position();
  // Both messages live on the stack, so a listener must copy what it wants to keep.
  CameraMoveTo_Message move(from, true);
  GEMP::Emit(GEMP::Events::CameraMoveTo, &move);
  const glm::vec3 toTarget = to - from;
  // Parent and target on one spot give no direction: the camera keeps its rotation.
  if (engine::IsNearlyZero(toTarget)) return;
  CameraRotation_Message rotation(engine::LookRotation(toTarget), true);
  GEMP::Emit(GEMP::Events::CameraRotation, &rotation);
}
