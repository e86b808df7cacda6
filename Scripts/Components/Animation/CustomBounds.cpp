/*
 * Clamps positions into a box set in the scene and scales a 2D point by the box's full size.
 */
#include "Scripts/Components/Animation/CustomBounds.h"

#include <glm/common.hpp>

#include "engine/assets/FieldVisitor.h"

void CustomBounds::Box::Fields(engine::FieldVisitor& v) {
  v.Field("center", center);
  v.Field("extents", extents);
}

void CustomBounds::Fields(engine::FieldVisitor& v) {
  v.Field("WorldBounds", WorldBounds);
}

// Needs extents of zero or more: clamp is undefined once the lower corner passes the upper.
glm::vec3 CustomBounds::ClampPositionInBounds(glm::vec3 position) const {
  return glm::clamp(position, WorldBounds.center - WorldBounds.extents,
                    WorldBounds.center + WorldBounds.extents);
}

// With extents (5, 1, 3) the size is (10, 2, 6), so point (0.5, 0.5) gives (5, 3, 0).
glm::vec3 CustomBounds::NormalizedValueToBoundPosition(glm::vec2 point, WorldPlane) const {
  const glm::vec3 size = WorldBounds.Size();
  return {point.x * size.x, point.y * size.z, 0.0f};
}
