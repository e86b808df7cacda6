/*
 * Pushes a character by a fixed displacement each frame, easing the current force towards a target
 * one. Setters change just the target, and OnUpdate closes the gap and moves the controller. Death
 * locks the target to gravity.
 */
#include "Scripts/Components/Character/OutsideForceApplier.h"

#include <algorithm>

#include "Scripts/Components/Character/EntityHealth.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

void OutsideForceApplier::Fields(engine::FieldVisitor& v) {
  v.Field("_gravity", _gravity);
}

void OutsideForceApplier::OnCreate() {
  _controller = GetComponent<engine::CharacterController>();
  if (!_controller)
    LogSystem::Log("OutsideForceApplier: no CharacterController on " + GetSceneObject().Name(),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  _playerHealth = GetComponent<EntityHealth>();
  if (_playerHealth) _onDie = _playerHealth->OnDie.Add([this] { AfterDie(); });
  _outsideForce = _newOutsideForce = _gravity;
}

void OutsideForceApplier::OnDestroy() {
  // The handler captures this, so it must not outlive the component.
  if (_playerHealth) _playerHealth->OnDie.Remove(_onDie);
}

void OutsideForceApplier::OnUpdate() {
  // The share of the gap closed this frame: 0.04 at 0.02 s. The clamp keeps a frame longer than
  // 0.5 s from overshooting the target.
  const float ease = std::clamp(kEasePerSecond * engine::Time::DeltaTime(), 0.0f, 1.0f);
  _outsideForce += (_newOutsideForce - _outsideForce) * ease;
  if (_controller) _controller->Move(_outsideForce);
}

void OutsideForceApplier::SetOutsideForce(glm::vec3 force) {
  if (!_disabled) _newOutsideForce = force;
}

void OutsideForceApplier::SetGravity(glm::vec3 gravity) {
  // Stored only; the push takes it up at the next SetOutsideForceDefault or AfterDie.
  _gravity = gravity;
}

void OutsideForceApplier::SetOutsideForceDefault() {
  if (!_disabled) _newOutsideForce = _gravity;
}

void OutsideForceApplier::AfterDie() {
  _disabled = true;
  // Both are set, so gravity takes over at once with no easing.
  _outsideForce = _newOutsideForce = _gravity;
}
