/*
 * Forwards a component's requests to its owner object and, through it, to the scene. The methods
 * that use owner_ don't check it, so it must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Called after enabled_ changes, so the scene can read the new value.
  owner_->GetScene().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  return owner_->GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  owner_->GetScene().StopRoutine(id);
}

void Component::StopAllRoutines() {
  owner_->GetScene().StopRoutines(*this);
}

}  // namespace engine
