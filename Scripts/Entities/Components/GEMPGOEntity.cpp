/*
 * Answers position requests by reading the object's transform and emitting a further event with
 * the result. Camera moves are shifted by the object's position, and the other two handlers send
 * that position in screen or world coordinates under the event the request names.
 */
#include "Scripts/Entities/Components/GEMPGOEntity.h"

#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/render/Camera.h"

void GEMPGOEntity::I_CameraMoveToEntity(Payload* data) {
  auto* m = Addressed<CameraMoveToEntity_Message>(data);
  if (!m) return;
  const glm::vec3 position = GetTransform().Position();
  glm::vec3& end = m->CameraMoveTo_Message.EndPosition;
  // The requested end acts as an offset: at position x 10, an end x of 2 becomes 12 with OverrideX
  // and stays 2 without it.
  if (m->OverrideX) end.x += position.x;
  if (m->OverrideY) end.y += position.y;
  if (m->OverrideZ) end.z += position.z;
  GEMP::Emit(GEMP::Events::CameraMoveTo, &m->CameraMoveTo_Message);
}

void GEMPGOEntity::I_EntityThrowUIPositionEvent(Payload* data) {
  auto* m = Addressed<EntityThrowUIPositionEvent_Message>(data);
  const engine::Camera* camera = engine::Camera::Main();
  if (!m || !camera) return;
  // The boxed vector lives on the stack, so a listener must not keep its pointer beyond the Emit
  // call.
  BoxedVector3 screen(camera->WorldToScreenPoint(GetTransform().Position()));
  GEMP::Emit(m->EventToThrow, &screen);
}

void GEMPGOEntity::I_EntityThrowPositionEvent(Payload* data) {
  auto* m = Addressed<EntityThrowPositionEvent_Message>(data);
  if (!m) return;
  BoxedVector3 world(GetTransform().Position());
  GEMP::Emit(m->EventToThrow, &world);
}
