#pragma once

namespace engine {

class ComponentRegistry;

// Registers this module's components (colliders and the character controller) by class name.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
