#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Upright along the object's y axis; height includes both caps. Under scale the radius takes
// the larger of x and z.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;

  void Fields(FieldVisitor& v) override;

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace engine
