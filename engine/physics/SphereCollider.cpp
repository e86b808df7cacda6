/*
 * Gives the collider a Bullet sphere, and marks its shape dirty after each field visit or
 * SetRadius call.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius_);
  MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(glm::vec3 scale) const {
  // Absolute values keep mirrored scales positive: radius 0.5 under (1, -3, 2) gives 1.5.
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return std::make_unique<btSphereShape>(std::abs(radius_) * largest);
}

}  // namespace engine
