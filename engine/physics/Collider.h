#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;

// A collision volume on its object, placed by the object's world position, rotation and scale
// plus a local center offset. While active and enabled it is part of the physics world: triggers
// report overlaps to the components of both objects, solid ones block character controllers, and
// both are seen by ray casts.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void Fields(FieldVisitor& v) override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  glm::vec3 Center() const { return center_; }
  void SetCenter(glm::vec3 center);

  // The world-space box around the volume where it stands now.
  Bounds GetBounds();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape at this world scale, centred on the origin.
  virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const = 0;
  // Declares only the center field, for colliders that cannot be triggers.
  void CenterField(FieldVisitor& v);
  // An upright body ignores its object's rotation and scale in its placement.
  virtual bool KeepsUpright() const { return false; }
  // Call when a size field changes so the shape is rebuilt before the next use.
  void MarkShapeDirty();

 private:
  friend class PhysicsWorld;

  // What bringing the body up to date changed.
  struct SyncResult {
    bool moved = false;
    bool reshaped = false;
    bool retyped = false;
  };

  btCollisionObject& Body() { return *body_; }
  const btCollisionObject& Body() const { return *body_; }
  // Brings the body to the object's current placement, shape and kind, doing nothing when the
  // object has not moved and no field changed since the last time.
  SyncResult SyncBody();
  // A field changed that the body mirrors.
  void MarkChanged();

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  std::unique_ptr<btCollisionObject> body_;
  std::unique_ptr<btCollisionShape> shape_;
  glm::vec3 shapeScale_{0.0f};
  bool shapeDirty_ = true;
  bool fieldsChanged_ = true;
  bool bodyIsTrigger_ = false;
  // The transform's world stamp the body was placed at.
  uint64_t placedAt_ = 0;
  // The world this collider is a member of; set and cleared by the world.
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
