/*
 * Folds a factory away through its animator, colliders and extra parts, each step working even if
 * the others find nothing.
 */
#include "Scripts/Components/Island/FactoryHider.h"

#include "Scripts/System/LogSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

void FactoryHider::Fields(engine::FieldVisitor& v) {
  v.Field("_additionalTransformsList", _additionalTransformsList);
}

void FactoryHider::OnCreate() {
  _animator = GetComponentInChildren<engine::Animator>(true);
  if (!_animator)
    LogSystem::LogMissingSetting("FactoryHider", GetSceneObject().Name(), "Animator below it");
}

void FactoryHider::Hide() {
  if (engine::Animator* animator = _animator.Get()) animator->SetInteger("State", kStateHidden);
  // Collected at the time of the call, so colliders added since creation are covered. Only the
  // collider components are disabled; their objects stay active, unlike the extra parts below.
  for (engine::BoxCollider* collider : GetComponentsInChildren<engine::BoxCollider>(true))
    collider->SetEnabled(false);
  for (const auto& part : _additionalTransformsList)
    if (engine::SceneObject* object = part.Get()) object->SetActive(false);
}
