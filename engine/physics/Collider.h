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
// report overlaps to the components of both objects when one of the two belongs to a moving body,
// solid ones block character controllers, and both are seen by ray casts.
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
  // A character controller, or a collider on or under an enabled Rigidbody. Looked up when the
  // collider is enabled, when its placement changes (a new parent anywhere above it changes it)
  // and when a Rigidbody on its object or above it is enabled or disabled; the world takes the
  // answer at its next sync.
  bool BelongsToMovingBody() const { return MovesByItself() || onRigidbody_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape at this world scale, centred on the origin.
  virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const = 0;
  // Declares only the center field, for colliders that cannot be triggers.
  void CenterField(FieldVisitor& v);
  // An upright body ignores its object's rotation and scale in its placement.
  virtual bool KeepsUpright() const { return false; }
  // Moves whether or not a Rigidbody carries it.
  virtual bool MovesByItself() const { return false; }
  // Call when a size field changes so the shape is rebuilt before the next use.
  void MarkShapeDirty();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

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
  // Whether an enabled Rigidbody sits on this object or an ancestor.
  bool UnderEnabledRigidbody() const;
  // Looks again and marks the body for the world's next sync when the answer changed.
  void FindMovingBody();

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  std::unique_ptr<btCollisionObject> body_;
  std::unique_ptr<btCollisionShape> shape_;
  glm::vec3 shapeScale_{0.0f};
  bool shapeDirty_ = true;
  bool fieldsChanged_ = true;
  bool onRigidbody_ = false;
  // The kind the body was entered in the world as; the broadphase keeps it in its filter groups.
  bool bodyIsTrigger_ = false;
  bool bodyMoves_ = false;
  // The transform's world stamp the body was placed at.
  uint64_t placedAt_ = 0;
  // The scene's structure when the body above was last looked for: only a new parent or a
  // component added or removed can change it.
  uint64_t bodySoughtAt_ = 0;
  // The world this collider is a member of; set and cleared by the world.
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
