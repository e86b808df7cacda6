#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"

namespace engine {
class FieldVisitor;
}

// A box in the world that scenes keep things inside (a camera's roaming area, a spawn field).
class CustomBounds : public engine::Component {
 public:
#define WORLD_PLANE_VALUES(X) X(xy, 0) X(xz, 1) X(yz, 2)
  ENGINE_NAMED_ENUM(friend, WorldPlane, int32_t, WORLD_PLANE_VALUES)
#undef WORLD_PLANE_VALUES

  // An axis-aligned box by its centre and half sizes.
  struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Size() const { return extents * 2.0f; }
    void Fields(engine::FieldVisitor& v);
  };

  void Fields(engine::FieldVisitor& v) override;

  // position with each coordinate clamped into the box.
  glm::vec3 ClampPositionInBounds(glm::vec3 position) const;
  // (point.x times the box's width, point.y times its depth, 0), whichever plane is named.
  glm::vec3 NormalizedValueToBoundPosition(glm::vec2 point, WorldPlane plane) const;

  Box WorldBounds;
};
