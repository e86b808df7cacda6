#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine {

struct PhysicsWorld::Bullet {
  Bullet() {
    // Only moved bodies need new boxes: SyncAll updates them (the world also renews those that
    // stay awake, the moving colliders').
    world.setForceUpdateAllAabbs(false);
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  // The capsule of the last sweep, kept while the size stays.
  std::unique_ptr<btCollisionShape> sweepShape;
  glm::vec2 sweepSize{-1.0f};
};

namespace {

// A pair counts when one of its colliders is a trigger and one belongs to a moving body (one
// collider may be both). The broadphase keeps every other pair from forming: scenery standing on
// the ground, and triggers beside each other, cost nothing per step. Queries (rays, sweeps) see
// every kind.
constexpr int kStaticSolidGroup = 1;
constexpr int kStaticTriggerGroup = 2;
constexpr int kMovingSolidGroup = 4;
constexpr int kMovingTriggerGroup = 8;
constexpr int kQueryGroup = 16;

int GroupOf(bool trigger, bool moving) {
  if (moving) return trigger ? kMovingTriggerGroup : kMovingSolidGroup;
  return trigger ? kStaticTriggerGroup : kStaticSolidGroup;
}

int MaskOf(bool trigger, bool moving) {
  int mask = kQueryGroup;
  for (const bool otherTrigger : {false, true})
    for (const bool otherMoving : {false, true})
      if ((trigger || otherTrigger) && (moving || otherMoving))
        mask |= GroupOf(otherTrigger, otherMoving);
  return mask;
}

// A sleeping body is left out of the step's box updates (SyncAll moves it when its object moves)
// and a pair is checked while one of its bodies is awake: every pair has a moving side, so only
// moving colliders stay awake and the broadphase can file the rest away as fixed.
void SetActivation(btCollisionObject& body, bool moving) {
  body.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// Far enough for any level; Bullet needs a finite end point.
constexpr float kLongestRay = 1.0e5f;

Collider* ColliderOf(const btCollisionObject* body) {
  return static_cast<Collider*>(body->getUserPointer());
}

bool Touching(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i)
    if (manifold.getContactPoint(i).getDistance() <= 0.0f) return true;
  return false;
}

// The components the object has when the news arrives hear it: a callback may add components,
// which go to the end of the list, and none is removed before the end of the frame.
void Tell(Collider& receiver, Collider& other, void (Component::*hook)(Collider&)) {
  SceneObject& object = receiver.GetSceneObject();
  if (object.DestroyPending()) return;
  const size_t listeners = object.Components().size();
  for (size_t i = 0; i < listeners; ++i) {
    Component* c = object.Components()[i].get();
    if (c->IsActiveAndEnabled()) (c->*hook)(other);
  }
}

void TellBoth(Collider& a, Collider& b, void (Component::*hook)(Collider&)) {
  Tell(a, b, hook);
  Tell(b, a, hook);
}

// Closest solid hit of a sweep, skipping the mover itself and triggers.
class SolidSweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SolidSweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
      : ClosestConvexResultCallback(from, to), self_(self) {
    m_collisionFilterGroup = kQueryGroup;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* body = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (body == self_ || !body->hasContactResponse()) return false;
    // The mover's other colliders travel with it.
    if (self_ && &ColliderOf(body)->GetSceneObject() == &ColliderOf(self_)->GetSceneObject())
      return false;
    return ClosestConvexResultCallback::needsCollision(proxy);
  }

 private:
  const btCollisionObject* self_;
};

// The deepest penetration into a solid collider other than the probe's own object's.
class SolidDepthCallback : public btCollisionWorld::ContactResultCallback {
 public:
  explicit SolidDepthCallback(const btCollisionObject* self) : self_(self) {
    m_collisionFilterGroup = kQueryGroup;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* body = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (body == self_ || !body->hasContactResponse() || !body->getUserPointer()) return false;
    if (self_ && &ColliderOf(body)->GetSceneObject() == &ColliderOf(self_)->GetSceneObject())
      return false;
    return ContactResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    depth = std::max(depth, static_cast<float>(-point.getDistance()));
    return 0;
  }

  float depth = 0.0f;

 private:
  const btCollisionObject* self_;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {}

PhysicsWorld::~PhysicsWorld() {
  for (auto& [id, collider] : colliders_) {
    bullet_->world.removeCollisionObject(&collider->Body());
    collider->world_ = nullptr;
  }
}

void PhysicsWorld::Add(Collider& collider) {
  if (Contains(collider)) return;
  collider.SyncBody();
  AddBody(collider);
  collider.world_ = this;
  colliders_.emplace(collider.GetInstanceID(), &collider);
  members_.push_back(&collider);
  if (!collider.IsTrigger() && !collider.MovesByItself()) solidAppeared_ = true;
}

void PhysicsWorld::AddBody(Collider& collider) {
  const bool trigger = collider.bodyIsTrigger_;
  const bool moving = collider.bodyMoves_;
  SetActivation(collider.Body(), moving);
  bullet_->world.addCollisionObject(&collider.Body(), GroupOf(trigger, moving),
                                    MaskOf(trigger, moving));
  // Adding boxes the shape tightly; a sync widens boxes by the contact margin. Bodies that never
  // move must get the same box, or whether a touch or a grazing ray counts would depend on
  // whether the body ever moved or was ever awake.
  bullet_->world.updateSingleAabb(&collider.Body());
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!Contains(collider)) return;
  const int32_t id = collider.GetInstanceID();
  std::vector<PairKey> parted;
  for (const PairKey& key : overlaps_)
    if (key.first == id || key.second == id) parted.push_back(key);
  Forget(collider);
  for (const PairKey& key : parted) {
    Collider* other = Find(key.first == id ? key.second : key.first);
    if (!other) continue;
    // The same order as on a step: the older collider's side first.
    if (key.first == id)
      TellBoth(collider, *other, &Component::OnTriggerExit);
    else
      TellBoth(*other, collider, &Component::OnTriggerExit);
  }
}

void PhysicsWorld::Forget(Collider& collider) {
  const auto found = colliders_.find(collider.GetInstanceID());
  if (found == colliders_.end() || found->second != &collider) return;
  bullet_->world.removeCollisionObject(&collider.Body());
  collider.world_ = nullptr;
  colliders_.erase(found);
  std::erase(members_, &collider);
  // Nothing may reach this collider after it is freed.
  std::erase_if(overlaps_, [id = collider.GetInstanceID()](const PairKey& key) {
    return key.first == id || key.second == id;
  });
}

bool PhysicsWorld::Contains(const Collider& collider) const {
  return collider.world_ == this;
}

Collider* PhysicsWorld::Find(int32_t id) const {
  const auto found = colliders_.find(id);
  return found == colliders_.end() ? nullptr : found->second;
}

void PhysicsWorld::SyncAll() {
  if (!fieldsChanged_ && Transform::LatestStamp() == syncedAt_) return;
  fieldsChanged_ = false;
  syncedAt_ = Transform::LatestStamp();
  for (Collider* collider : members_) Sync(*collider);
}

void PhysicsWorld::Sync(Collider& collider) {
  const Collider::SyncResult changed = collider.SyncBody();
  if (changed.retyped) {
    // Groups and masks live in the broadphase entry, which is made on adding.
    bullet_->world.removeCollisionObject(&collider.Body());
    AddBody(collider);
    return;
  }
  if (changed.reshaped) {
    // Cached pair algorithms belong to the old shape.
    btBroadphaseProxy* proxy = collider.Body().getBroadphaseHandle();
    bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &bullet_->dispatcher);
  }
  if (changed.moved) bullet_->world.updateSingleAabb(&collider.Body());
}

void PhysicsWorld::FixedStep(float) {
  SyncAll();
  if (solidAppeared_) {
    solidAppeared_ = false;
    // A building that rises where a character stands puts it beside the building, not inside.
    const std::vector<Collider*> members = members_;
    for (Collider* member : members)
      if (auto* character = dynamic_cast<CharacterController*>(member))
        character->PushOutOfSolids();
    SyncAll();
  }
  bullet_->world.performDiscreteCollisionDetection();
  const std::vector<PairKey>& current = CurrentOverlaps();
  DeliverExits(current);
  DeliverEntersAndStays(current);
}

// Sorted, without repeats; kept from step to step so that a steady overlap allocates nothing.
const std::vector<PhysicsWorld::PairKey>& PhysicsWorld::CurrentOverlaps() {
  std::vector<PairKey>& current = currentOverlaps_;
  current.clear();
  btDispatcher& dispatcher = bullet_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    Collider* a = ColliderOf(manifold.getBody0());
    Collider* b = ColliderOf(manifold.getBody1());
    // The filter groups let only trigger pairs with a moving side this far.
    if (&a->GetSceneObject() == &b->GetSceneObject() || !Touching(manifold)) continue;
    current.push_back(std::minmax(a->GetInstanceID(), b->GetInstanceID()));
  }
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());
  return current;
}

void PhysicsWorld::DeliverExits(const std::vector<PairKey>& current) {
  std::vector<PairKey> parted;
  std::set_difference(overlaps_.begin(), overlaps_.end(), current.begin(), current.end(),
                      std::back_inserter(parted));
  for (const PairKey& key : parted) {
    // A callback before this one may have removed a collider and delivered the exit already.
    if (overlaps_.erase(key) == 0) continue;
    Collider* a = Find(key.first);
    Collider* b = Find(key.second);
    if (a && b) TellBoth(*a, *b, &Component::OnTriggerExit);
  }
}

void PhysicsWorld::DeliverEntersAndStays(const std::vector<PairKey>& current) {
  for (const PairKey& key : current) {
    Collider* a = Find(key.first);
    Collider* b = Find(key.second);
    if (!a || !b) continue;
    const auto hook =
        overlaps_.insert(key).second ? &Component::OnTriggerEnter : &Component::OnTriggerStay;
    Tell(*a, *b, hook);
    // The first side's callbacks may have removed one of the two; its exit went out then.
    if (overlaps_.contains(key)) Tell(*b, *a, hook);
  }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, int32_t layerMask) {
  std::vector<RaycastHit> hits;
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return hits;
  const glm::vec3 unit = direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  SyncAll();
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * reach);
  btCollisionWorld::AllHitsRayResultCallback found(from, to);
  found.m_collisionFilterGroup = kQueryGroup;
  bullet_->world.rayTest(from, to, found);
  for (int i = 0; i < found.m_collisionObjects.size(); ++i) {
    Collider* collider = ColliderOf(found.m_collisionObjects[i]);
    const int layer = collider->GetSceneObject().Layer();
    if (layer < 0 || layer >= 32 || (static_cast<uint32_t>(layerMask) & (1u << layer)) == 0)
      continue;
    hits.push_back({collider, ToGlm(found.m_hitPointWorld[i]),
                    glm::normalize(ToGlm(found.m_hitNormalWorld[i])),
                    found.m_hitFractions[i] * reach});
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, int32_t layerMask) {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<SweepHit> PhysicsWorld::SweepCapsule(float radius, float height, glm::vec3 from,
                                                   glm::vec3 to, const Collider* self) {
  SyncAll();
  const glm::vec2 size(radius, height);
  if (size != bullet_->sweepSize) {
    bullet_->sweepShape = MakeCapsuleShape(radius, height);
    bullet_->sweepSize = size;
  }
  const btCollisionShape* shape = bullet_->sweepShape.get();
  const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
  const btTransform end(btQuaternion::getIdentity(), ToBullet(to));
  const btCollisionObject* selfBody = self ? &self->Body() : nullptr;
  SolidSweepCallback found(start.getOrigin(), end.getOrigin(), selfBody);
  bullet_->world.convexSweepTest(static_cast<const btConvexShape*>(shape), start, end, found);
  if (!found.hasHit()) return std::nullopt;
  return SweepHit{ColliderOf(found.m_hitCollisionObject), ToGlm(found.m_hitPointWorld),
                  glm::normalize(ToGlm(found.m_hitNormalWorld)), found.m_closestHitFraction};
}

float PhysicsWorld::CapsuleDepth(float radius, float height, glm::vec3 centre,
                                 const Collider* self) {
  SyncAll();
  btCollisionObject probe;
  auto shape = MakeCapsuleShape(radius, height);
  probe.setCollisionShape(shape.get());
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
  SolidDepthCallback found(self ? &self->Body() : nullptr);
  bullet_->world.contactTest(&probe, found);
  return found.depth;
}

}  // namespace engine
