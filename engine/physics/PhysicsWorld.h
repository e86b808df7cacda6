#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// What a swept volume met first on its way.
struct SweepHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  // Share of the sweep travelled before the contact, 0..1.
  float fraction = 1.0f;
};

// The collision world: every active and enabled collider, synced to its object on each fixed
// step. Overlaps that involve a trigger and a collider of a moving body (either may be both) are
// reported to the components of both objects as enter (first step), stay (every later step) and
// exit (the step they part or stop qualifying, or at once when one of the two colliders is
// disabled or destroyed). On a step, exits are delivered before enters and stays. Colliders on
// the same object never report to each other; two that stand still never report at all.
class PhysicsWorld : public EngineService {
 public:
  static constexpr int32_t kAllLayers = -1;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Add(Collider& collider);
  // Delivers the exits of the collider's current overlaps.
  void Remove(Collider& collider);
  bool Contains(const Collider& collider) const;

  void FixedStep(float dt) override;

  // Every collider on the mask's layers that the ray meets within maxDistance, nearest first.
  // A ray that starts inside a volume does not report it. Triggers are included.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                     float maxDistance = kUnlimited,
                                     int32_t layerMask = kAllLayers);
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = kUnlimited, int32_t layerMask = kAllLayers);
  // Sweeps an upright capsule (height with caps) from one centre to another against solid
  // colliders, ignoring `self`.
  std::optional<SweepHit> SweepCapsule(float radius, float height, glm::vec3 from, glm::vec3 to,
                                       const Collider* self);
  // How deep an upright capsule at that centre sinks into the solid colliders around it (the
  // deepest one), 0 when it touches none; `self` and its object's other colliders are ignored.
  float CapsuleDepth(float radius, float height, glm::vec3 centre, const Collider* self);

 private:
  friend class Collider;

  struct Bullet;
  using PairKey = std::pair<int32_t, int32_t>;

  // Drops the collider without callbacks: it is being freed.
  void Forget(Collider& collider);
  // Brings every member that moved or changed up to date; nothing to do while no transform and
  // no collider field changed since the last time.
  void SyncAll();
  // Brings one member collider to its object's placement.
  void Sync(Collider& collider);
  void AddBody(Collider& collider);
  const std::vector<PairKey>& CurrentOverlaps();
  void DeliverExits(const std::vector<PairKey>& current);
  void DeliverEntersAndStays(const std::vector<PairKey>& current);
  Collider* Find(int32_t id) const;

  std::unique_ptr<Bullet> bullet_;
  std::map<int32_t, Collider*> colliders_;
  // The same members in a flat list, for the scan of SyncAll.
  std::vector<Collider*> members_;
  std::set<PairKey> overlaps_;
  std::vector<PairKey> currentOverlaps_;
  // Set by members whose fields changed; with the latest transform stamp it tells SyncAll
  // whether there is anything to do.
  bool fieldsChanged_ = false;
  uint64_t syncedAt_ = 0;
  // A solid collider was switched on since the last step: a character may stand inside it.
  bool solidAppeared_ = false;
};

}  // namespace engine
