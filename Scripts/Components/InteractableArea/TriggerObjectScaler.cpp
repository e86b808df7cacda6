/*
 * Blends an object's scale between two sizes fixed at creation. The trigger callbacks only set a
 * direction flag, and the update moves a 0 to 1 value that way each frame. The scale is rewritten
 * on every update, so a change made to it elsewhere does not last.
 */
#include "Scripts/Components/InteractableArea/TriggerObjectScaler.h"

#include <algorithm>

#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void TriggerObjectScaler::Fields(engine::FieldVisitor& v) {
  v.Field("_scaleFactor", _scaleFactor);
  v.Field("_scaleTime", _scaleTime);
  v.Field("_scaleObject", _scaleObject);
}

void TriggerObjectScaler::OnCreate() {
  _scaling = false;
  engine::SceneObject* object = _scaleObject.Get();
  if (!object) {
    LogSystem::Log("TriggerObjectScaler on " + GetSceneObject().Name() + " has no _scaleObject",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  _baseScale = object->GetTransform().LocalScale();
  // With the factor 1.2, an object of scale 2 grows to 2.4.
  _maxScale = _baseScale * _scaleFactor;
}

void TriggerObjectScaler::OnTriggerEnter(engine::Collider&) {
  _scaleUp = true;
}

void TriggerObjectScaler::OnTriggerExit(engine::Collider&) {
  _scaleUp = false;
}

void TriggerObjectScaler::OnUpdate() {
  engine::SceneObject* object = _scaleObject.Get();
  if (!object) return;
  // No time to take: straight to either end.
  const float step = _scaleTime > 0.0f ? engine::Time::DeltaTime() / _scaleTime : 1.0f;
  // With _scaleTime 0.1 and a frame of 0.02 seconds the step is 0.2, so a full swell takes five
  // frames. Turning back midway continues from the current value, without a jump.
  _scaleLerpValue = std::clamp(_scaleLerpValue + (_scaleUp ? step : -step), 0.0f, 1.0f);
  object->GetTransform().SetLocalScale(_baseScale + (_maxScale - _baseScale) * _scaleLerpValue);
}
