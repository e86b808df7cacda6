#pragma once

namespace engine {

class ComponentRegistry;

// Registers every component of the engine, module by module.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
