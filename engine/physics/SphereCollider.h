#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Under a non-uniform scale the sphere takes the largest axis.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;

  void Fields(FieldVisitor& v) override;

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
