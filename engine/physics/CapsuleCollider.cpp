/*
 * Supplies the shared collider code with an upright capsule; a new radius or height only marks the
 * shape dirty, and the next sync calls CreateShape with the world scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/physics/CapsuleShape.h"

namespace engine {

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius_);
  v.Field("height", height_);
  MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(glm::vec3 scale) const {
  // Mirrored axes count by their size: radius 0.5 under scale (2, 1, -3) becomes 1.5.
  const float radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.z));
  return MakeCapsuleShape(radius, std::abs(height_ * scale.y));
}

}  // namespace engine
