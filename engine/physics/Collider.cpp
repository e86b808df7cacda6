/*
 * Keeps a Bullet collision object in step with its scene object. Setters only raise flags;
 * SyncBody later does the work, rebuilding the shape if needed, placing the body and reporting
 * what changed. While the collider is in a world, that call must come through PhysicsWorld::Sync,
 * which uses the report to refresh the broadphase. Enabling looks for a carrying Rigidbody before
 * joining the world, because the filter group is chosen on entry.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : body_(std::make_unique<btCollisionObject>()) {
  body_->setUserPointer(this);
}

Collider::~Collider() {
  // Forget drops the overlaps without sending exit callbacks; Remove would hand listeners a
  // collider that is already being destroyed.
  if (world_) world_->Forget(*this);
}

void Collider::Fields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  CenterField(v);
}

void Collider::CenterField(FieldVisitor& v) {
  v.Field("center", center_);
}

void Collider::SetTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  MarkChanged();
}

void Collider::SetCenter(glm::vec3 center) {
  center_ = center;
  MarkChanged();
}

void Collider::MarkShapeDirty() {
  shapeDirty_ = true;
  MarkChanged();
}

void Collider::MarkChanged() {
  fieldsChanged_ = true;
  // Without this, SyncAll would return early when no transform has moved, and the field change
  // would go unnoticed.
  if (world_) world_->fieldsChanged_ = true;
}

Bounds Collider::GetBounds() {
  // A body changed while in the world must go through the world.
  if (world_)
    world_->Sync(*this);
  else
    SyncBody();
  btVector3 min;
  btVector3 max;
  // Asks the shape itself, since the broadphase's own box is widened by the contact margin.
  shape_->getAabb(body_->getWorldTransform(), min, max);
  return {ToGlm(min), ToGlm(max)};
}

bool Collider::UnderEnabledRigidbody() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    for (const auto& component : t->GetSceneObject().Components())
      if (const auto* body = dynamic_cast<const Rigidbody*>(component.get()); body && body->Moves())
        return true;
  return false;
}

void Collider::FindMovingBody() {
  const bool found = UnderEnabledRigidbody();
  if (found == onRigidbody_) return;
  onRigidbody_ = found;
  MarkChanged();
}

void Collider::OnEnable() {
  FindMovingBody();
  Engine::Current().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

Collider::SyncResult Collider::SyncBody() {
  const Transform& t = GetTransform();
  const uint64_t stamp = t.WorldStamp();
  if (!fieldsChanged_ && stamp == placedAt_) return {};
  // A new parent may bring a Rigidbody or take one away; a body that turns on or off says so
  // itself.
  const uint64_t structure = SceneObject::StructureVersion();
  if (structure != bodySoughtAt_ && !MovesByItself()) {
    onRigidbody_ = UnderEnabledRigidbody();
    bodySoughtAt_ = structure;
  }
  const glm::vec3 scale = t.LossyScale();
  const bool rebuild = shapeDirty_ || !shape_ || scale != shapeScale_;
  if (rebuild) {
    // The body may point at the old shape until the new one is set.
    std::unique_ptr<btCollisionShape> shape = CreateShape(scale);
    body_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
    shapeScale_ = scale;
    shapeDirty_ = false;
  }
  const glm::quat rotation = KeepsUpright() ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : t.Rotation();
  // With scale 2 and no rotation, a center of (0, 1, 0) gives an offset of (0, 2, 0); an upright
  // body would keep (0, 1, 0).
  const glm::vec3 offset = KeepsUpright() ? center_ : rotation * (center_ * scale);
  const glm::vec3 origin = t.Position() + offset;
  body_->setWorldTransform(btTransform(ToBullet(rotation), ToBullet(origin)));
  // The bit is cleared first so that a former trigger becomes solid again; capsule sweeps skip
  // bodies that have it set.
  const int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body_->setCollisionFlags(isTrigger_ ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
  const bool moves = BelongsToMovingBody();
  // Compared with the kind from the previous sync; a difference makes the world remove and re-add
  // the body, since its filter groups are fixed on adding.
  const bool retyped = isTrigger_ != bodyIsTrigger_ || moves != bodyMoves_;
  bodyIsTrigger_ = isTrigger_;
  bodyMoves_ = moves;
  placedAt_ = stamp;
  fieldsChanged_ = false;
  return {.moved = true, .reshaped = rebuild, .retyped = retyped};
}

}  // namespace engine
