/*
 * Moves the object's local y between its start height and MoveLocalPosY above it, one step a
 * frame. The limit is tested before the step is taken, so the height can pass either end by up to
 * one step before it turns.
 */
#include "Scripts/Components/Animation/BuffMoving.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BuffMoving::Fields(engine::FieldVisitor& v) {
  v.Field("MoveSpeed", MoveSpeed);
  v.Field("MoveLocalPosY", MoveLocalPosY);
}

void BuffMoving::OnStart() {
  _startPos = GetTransform().LocalPosition();
}

void BuffMoving::OnUpdate() {
  engine::Transform& transform = GetTransform();
  glm::vec3 position = transform.LocalPosition();
  const float step = engine::Time::DeltaTime() * MoveSpeed;
  if (!_moveDown) {
    if (position.y < _startPos.y + MoveLocalPosY)
      position.y += step;
    else
      _moveDown = true;
  } else {
    if (position.y > _startPos.y)
      position.y -= step;
    else
      _moveDown = false;
  }
  transform.SetLocalPosition(position);
}
