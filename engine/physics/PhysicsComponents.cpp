/*
 * Hands the registry the physics module's concrete component classes, one macro line for each;
 * Collider itself is absent because its pure virtual CreateShape makes it abstract and impossible
 * to instantiate.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, BoxCollider);
  SALTMERE_COMPONENT(registry, CapsuleCollider);
  SALTMERE_COMPONENT(registry, CharacterController);
  SALTMERE_COMPONENT(registry, Rigidbody);
  SALTMERE_COMPONENT(registry, SphereCollider);
}

}  // namespace engine
