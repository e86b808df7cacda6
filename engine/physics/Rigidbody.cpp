#include "engine/physics/Rigidbody.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

void Rigidbody::Fields(FieldVisitor& v) {
  v.Field("isKinematic", isKinematic_);
}

void Rigidbody::OnCreate() {
  // Content made for a full physics engine would expect this body to fall and be pushed.
  if (!isKinematic_)
    Log::Warning("Rigidbody on '" + GetSceneObject().Name() +
                 "' is not kinematic: dynamics are not simulated, it moves only when moved");
}

void Rigidbody::OnEnable() {
  moves_ = true;
  RefreshColliders();
}

void Rigidbody::OnDisable() {
  moves_ = false;
  RefreshColliders();
}

void Rigidbody::RefreshColliders() {
  // Colliders of inactive objects look for their body when they are enabled.
  for (Collider* collider : GetComponentsInChildren<Collider>()) collider->FindMovingBody();
}

}  // namespace engine
