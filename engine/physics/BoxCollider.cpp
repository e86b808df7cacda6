#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("size", size_);
  MarkShapeDirty();
}

void BoxCollider::SetSize(glm::vec3 size) {
  size_ = size;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(glm::vec3 scale) const {
  const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // Bullet keeps the margin inside the box; a thin box needs a thinner one.
  box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z}) * 0.5f));
  return box;
}

}  // namespace engine
