#include "engine/physics/CapsuleShape.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

namespace engine {

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height) {
  // Bullet counts only the straight part between the caps.
  return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

}  // namespace engine
