#pragma once

#include <memory>

class btCollisionShape;

namespace engine {

// An upright capsule of this radius and total height (the caps included), as colliders and
// character controllers describe it.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height);

}  // namespace engine
