/*
 * Passes what areas, enemies and level events ask of the player on to the animator, equipment and
 * health components found at creation, and turns the character itself. A change of item goes
 * through Equip, which keeps the equipment and the animator in step. Collaborators are fetched
 * from their references at each use, so a character lacking one skips that part of an action and
 * still does the rest.
 */
#include "Scripts/Components/Player/PlayerMediator.h"

#include <string>

#include "Scripts/Components/Character/EntityHealth.h"
#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Components/Player/PlayerAnimator.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

void PlayerMediator::Fields(engine::FieldVisitor& v) {
  v.Field("RelationType", RelationType);
}

void PlayerMediator::OnCreate() {
  PlayerAnimator = GetComponentInChildren<::PlayerAnimator>(true);
  PlayerEquipment = GetComponentInChildren<::PlayerEquipment>(true);
  Health = GetComponentInChildren<EntityHealth>(true);
  JoystickMove = GetComponentInChildren<::JoystickMove>(true);
  // The names gather in one string so that a character lacking several parts logs a single line. A
  // missing JoystickMove is not reported.
  std::string missing;
  if (!PlayerAnimator) missing += " PlayerAnimator";
  if (!PlayerEquipment) missing += " PlayerEquipment";
  if (!Health) missing += " EntityHealth";
  if (!missing.empty())
    LogSystem::Log("PlayerMediator on " + GetSceneObject().Name() + " finds no" + missing +
                       " on its object or below it",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  GEMP::AddAllInterfaceListeners(this);
}

void PlayerMediator::OnStart() {
  // Without equipment the damage stays 0, and Atack then still calls the enemy, with 0.
  if (::PlayerEquipment* equipment = PlayerEquipment.Get()) _damage = equipment->CurrentDamage();
}

void PlayerMediator::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

engine::Transform& PlayerMediator::transform() {
  return GetTransform();
}

const EquipmentData& PlayerMediator::CurrentEquipment() const {
  return ::PlayerEquipment::HeldBy(PlayerEquipment.Get());
}

void PlayerMediator::Collect(const PlayerResourceType& resource) {
  // One call for each side of the ledger; dropping either would leave the two differing by this
  // resource.
  ResourceManager::AddResourceByType(resource, false);
  ResourceManager::AddResourceByType(resource, true);
}

void PlayerMediator::Punch(EquipmentType equipment) {
  // Only the animation depends on the animator: the announcement goes out without one too, so
  // PlayerInteractor's swing does not hinge on it here.
  if (::PlayerAnimator* animator = PlayerAnimator.Get()) animator->Punch();
  GEMP::Emit(GEMP::Events::PlayerPunchAnimation_Start);
  Equip(equipment);
}

void PlayerMediator::ClearHand() {
  Equip(EquipmentType::Hand);
}

void PlayerMediator::TakeDamage(float damage) {
  if (EntityHealth* health = Health.Get())
    health->TakeDamage(damage, EntityHealth::DamageSource::Enemy);
}

void PlayerMediator::Atack(IEntityMediator& enemy) {
  enemy.TakeDamage(_damage);
}

void PlayerMediator::Kill() {
  if (EntityHealth* health = Health.Get()) health->Kill();
}

void PlayerMediator::Equip(EquipmentType type) const {
  if (::PlayerEquipment* equipment = PlayerEquipment.Get()) equipment->Equip(type);
  if (::PlayerAnimator* animator = PlayerAnimator.Get()) animator->Equip(type);
}

void PlayerMediator::TurnTo(glm::vec3 point) {
  engine::Transform& own = GetTransform();
  const glm::vec3 from = own.Position();
  // Height is dropped so the character stays upright: from (1, 0, 1) to a point at (1, 5, 4) the
  // facing is (0, 0, 3). A zero vector gives no direction to look along, hence the test before the
  // rotation.
  const glm::vec3 facing{point.x - from.x, 0.0f, point.z - from.z};
  if (!engine::IsNearlyZero(facing)) own.SetRotation(engine::LookRotation(facing));
}

void PlayerMediator::Shot(IEntityMediator& target) {
  SetAnimatorState(PlayerAnimator::kStateShooting);
  Equip(EquipmentType::RangeWeapon);
  TurnTo(target.transform().Position());
}

void PlayerMediator::I_PlayerShootEnded(Payload*) {
  // Undoes both halves of Shot, the weapon in hand and the shooting state; the facing stays.
  ClearHand();
  SetAnimatorState(PlayerAnimator::kStateNormal);
}

void PlayerMediator::I_PlayerCompleteLevel(Payload*) {
  if (engine::Camera* camera = engine::Camera::Main()) TurnTo(camera->GetTransform().Position());
  SetAnimatorState(PlayerAnimator::kStateHappy);
}

void PlayerMediator::SetAnimatorState(int32_t state) const {
  if (::PlayerAnimator* animator = PlayerAnimator.Get()) animator->SetState(state);
}

// Defined here rather than in GameUtils.cpp: the helpers' layer cannot see gameplay components.
bool GameUtils::TryGetPlayerMediator(const engine::Collider& other, PlayerMediator*& mediator) {
  // Written on failure too, so a caller's earlier pointer is replaced by null.
  mediator = other.GetSceneObject().GetComponentInParent<PlayerMediator>();
  return mediator != nullptr;
}
