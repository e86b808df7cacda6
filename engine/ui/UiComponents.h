#pragma once

namespace engine {

class ComponentRegistry;

// Registers this module's components (the interface elements) by class name.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
