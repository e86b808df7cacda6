/*
 * Tracks the enemies within two ranges of the player and answers from them whether to shoot and at
 * whom. The two trigger listeners feed enters and exits to the handler, which keeps a list per
 * range with one entry per entered collider, while death subscriptions drop enemies that die
 * without leaving. The sensor's queries read those lists on demand. The listener callbacks refer
 * to the handler object itself, so they must be removed before it is replaced.
 */
#include "Scripts/Components/Player/PlayerSensor.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Scripts/Components/Character/EntityHealth.h"
#include "Scripts/Components/Character/OnTriggerEntryListener.h"
#include "Scripts/Components/Enemy/EnemyMediator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace {

EnemyMediator* EnemyOf(engine::Collider& other) {
  return other.GetComponentInParent<EnemyMediator>();
}

}  // namespace

// The OnDie callbacks refer to this handler's lists, so they have to go before the lists do.
// Enemies already gone come back null from their reference and are skipped.
PlayerSensorTriggerHandler::~PlayerSensorTriggerHandler() {
  for (const DeathWatch& watch : _watches)
    if (EnemyMediator* enemy = watch.enemy.Get())
      if (EntityHealth* health = enemy->Health()) health->OnDie.Remove(watch.subscription);
}

void PlayerSensorTriggerHandler::InnerEnter(engine::Collider& other) {
  EnemyMediator* enemy = EnemyOf(other);
  if (!enemy) return;
  InnerEnemyList.emplace_back(enemy);
  // The entry above is added before this test, so a second collider of the same enemy still
  // counts, while the death watch is not repeated. Nothing here takes an enemy off the counted
  // list, so coming back adds no watch either.
  if (Contains(InnerEnemyCountedList, enemy)) return;
  WatchDeath(*enemy, InnerEnemyList);
  InnerEnemyCountedList.emplace_back(enemy);
}

void PlayerSensorTriggerHandler::InnerExit(engine::Collider& other) {
  // Takes out one entry: an enemy with two colliders inside stays listed until the second one
  // leaves.
  if (EnemyMediator* enemy = EnemyOf(other)) RemoveOnce(InnerEnemyList, enemy);
}

// A foe first seen here is also watched for the inner list: it may cross into the inner range
// unseen by it (spawned inside), and must not stay there after its death.
void PlayerSensorTriggerHandler::OuterEnter(engine::Collider& other) {
  EnemyMediator* enemy = EnemyOf(other);
  if (!enemy) return;
  OuterEnemyList.emplace_back(enemy);
  // Each watch removes one entry, so every outer entry gets its own: two colliders entering make
  // two entries and two watches, and the death clears both.
  WatchDeath(*enemy, OuterEnemyList);
  if (Contains(OuterEnemyCountedList, enemy)) return;
  WatchDeath(*enemy, InnerEnemyList);
  OuterEnemyCountedList.emplace_back(enemy);
}

void PlayerSensorTriggerHandler::OuterExit(engine::Collider& other) {
  if (EnemyMediator* enemy = EnemyOf(other)) RemoveOnce(OuterEnemyList, enemy);
}

void PlayerSensorTriggerHandler::WatchDeath(EnemyMediator& enemy, List& list) {
  EntityHealth* health = enemy.Health();
  if (!health) return;
  // Kept for comparing addresses, not for reaching the enemy. The list is captured by reference,
  // so it must be one that lives as long as the handler.
  const EnemyMediator* who = &enemy;
  const int id = health->OnDie.Add([&list, who] { RemoveOnce(list, who); });
  _watches.push_back({engine::Ref<EnemyMediator>(enemy), id});
}

// Finding nothing is normal: a watch outlives its entry when the enemy walks out first and dies
// later.
void PlayerSensorTriggerHandler::RemoveOnce(List& list, const EnemyMediator* enemy) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [enemy](const auto& listed) { return listed.Get() == enemy; });
  if (found != list.end()) list.erase(found);
}

bool PlayerSensorTriggerHandler::Contains(const List& list, const EnemyMediator* enemy) {
  return std::any_of(list.begin(), list.end(),
                     [enemy](const auto& listed) { return listed.Get() == enemy; });
}

PlayerSensor::PlayerSensor() : _handler(std::make_unique<PlayerSensorTriggerHandler>()) {}

PlayerSensor::~PlayerSensor() = default;

void PlayerSensor::Fields(engine::FieldVisitor& v) {
  v.Field("InnerCollider", InnerCollider);
  v.Field("OuterCollider", OuterCollider);
  v.Field("InnerAreaRadius", InnerAreaRadius);
  v.Field("OuterAreaRadius", OuterAreaRadius);
  v.Field("InnerTriggerListener", InnerTriggerListener);
  v.Field("OuterTriggerListener", OuterTriggerListener);
}

void PlayerSensor::OnCreate() {
  ApplyRadii();
  // The callbacks capture the handler object, not the _handler pointer, so they would not follow a
  // later replacement.
  PlayerSensorTriggerHandler& handler = *_handler;
  if (OnTriggerEntryListener* inner = InnerTriggerListener.Get()) {
    _innerEnter = inner->OnTriggerEnterEvent.Add([&](auto& c) { handler.InnerEnter(c); });
    _innerExit = inner->OnTriggerExitEvent.Add([&](auto& c) { handler.InnerExit(c); });
  }
  if (OnTriggerEntryListener* outer = OuterTriggerListener.Get()) {
    _outerEnter = outer->OnTriggerEnterEvent.Add([&](auto& c) { handler.OuterEnter(c); });
    _outerExit = outer->OnTriggerExitEvent.Add([&](auto& c) { handler.OuterExit(c); });
  }
}

void PlayerSensor::OnDestroy() {
  if (OnTriggerEntryListener* inner = InnerTriggerListener.Get()) {
    inner->OnTriggerEnterEvent.Remove(_innerEnter);
    inner->OnTriggerExitEvent.Remove(_innerExit);
  }
  if (OnTriggerEntryListener* outer = OuterTriggerListener.Get()) {
    outer->OnTriggerEnterEvent.Remove(_outerEnter);
    outer->OnTriggerExitEvent.Remove(_outerExit);
  }
  // Destroying the old handler drops its death subscriptions. The empty one keeps the queries
  // valid: CanUseRangeWeapon then gives false and ClosestEnemy null.
  _handler = std::make_unique<PlayerSensorTriggerHandler>();
}

// The volumes are sized from the two radii, which are the settings designers edit.
void PlayerSensor::ApplyRadii() {
  if (engine::SphereCollider* inner = InnerCollider.Get()) inner->SetRadius(InnerAreaRadius);
  if (engine::SphereCollider* outer = OuterCollider.Get()) outer->SetRadius(OuterAreaRadius);
}

bool PlayerSensor::CanUseRangeWeapon() const {
  return _handler->InnerEnemyList.empty() && !_handler->OuterEnemyList.empty();
}

EnemyMediator* PlayerSensor::ClosestEnemy() const {
  const glm::vec3 here = GetTransform().Position();
  // An enemy's position can lie outside a sphere that its collider touches, so the limit reaches
  // past the radius: with a radius of 5, an enemy at 5.5 qualifies and one at 6 does not.
  float limit = OuterAreaRadius + 1.0f;
  EnemyMediator* closest = nullptr;
  for (const auto& listed : _handler->OuterEnemyList) {
    EnemyMediator* enemy = listed.Get();
    if (!enemy) continue;
    const float distance = glm::distance(enemy->GetTransform().Position(), here);
    if (distance < limit) {
      closest = enemy;
      limit = distance;
    }
  }
  return closest;
}
