#pragma once

namespace engine {

class ComponentRegistry;

// Registers this module's components (colliders, the character controller and the kinematic
// rigidbody) by class name.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
