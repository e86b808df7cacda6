#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class SphereCollider;
class Transform;
}  // namespace engine
class EnemyMediator;
class OnTriggerEntryListener;

// Keeps the foes within two ranges of the player, as the two volumes' relays report them. A foe
// is listed once per entering collider and leaves its lists when it dies.
class PlayerSensorTriggerHandler {
 public:
  std::vector<engine::Ref<EnemyMediator>> InnerEnemyList;
  std::vector<engine::Ref<EnemyMediator>> OuterEnemyList;
  std::vector<engine::Ref<EnemyMediator>> InnerEnemyCountedList;
  std::vector<engine::Ref<EnemyMediator>> OuterEnemyCountedList;

  ~PlayerSensorTriggerHandler();
  PlayerSensorTriggerHandler() = default;
  PlayerSensorTriggerHandler(const PlayerSensorTriggerHandler&) = delete;
  PlayerSensorTriggerHandler& operator=(const PlayerSensorTriggerHandler&) = delete;

  void InnerEnter(engine::Collider& other);
  void InnerExit(engine::Collider& other);
  void OuterEnter(engine::Collider& other);
  void OuterExit(engine::Collider& other);

 private:
  using List = std::vector<engine::Ref<EnemyMediator>>;
  struct DeathWatch {
    engine::Ref<EnemyMediator> enemy;
    int subscription;
  };

  // Removes the enemy once from the list when it dies.
  void WatchDeath(EnemyMediator& enemy, List& list);
  static void RemoveOnce(List& list, const EnemyMediator* enemy);
  static bool Contains(const List& list, const EnemyMediator* enemy);

  std::vector<DeathWatch> _watches;
};

class PlayerSensor : public engine::Component {
 public:
  engine::Ref<engine::SphereCollider> InnerCollider;
  engine::Ref<engine::SphereCollider> OuterCollider;
  float InnerAreaRadius = 0.0f;
  float OuterAreaRadius = 0.0f;
  engine::Ref<OnTriggerEntryListener> InnerTriggerListener;
  engine::Ref<OnTriggerEntryListener> OuterTriggerListener;

  PlayerSensor();
  ~PlayerSensor() override;

  void Fields(engine::FieldVisitor& v) override;

  // No foe is in the inner range and one is in the outer.
  bool CanUseRangeWeapon() const;
  // The nearest foe of the outer list, nearer than the outer radius plus one; ties keep the
  // earlier.
  EnemyMediator* ClosestEnemy() const;
  const PlayerSensorTriggerHandler& Handler() const { return *_handler; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ApplyRadii();

  std::unique_ptr<PlayerSensorTriggerHandler> _handler;
  int _innerEnter = 0;
  int _innerExit = 0;
  int _outerEnter = 0;
  int _outerExit = 0;
};
