/*
 * Holds a box's full edge lengths before scaling; changing them makes the next sync build a new
 * Bullet shape.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;

  void Fields(FieldVisitor& v) override;

  glm::vec3 Size() const { return size_; }
  void SetSize(glm::vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace engine
