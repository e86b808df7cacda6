#pragma once

namespace engine {

class ComponentRegistry;

// Registers this module's components (the animator, the path) by class name.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
