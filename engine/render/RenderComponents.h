#pragma once

namespace engine {

class ComponentRegistry;

// Registers this module's components (cameras, lights and renderers) by class name.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
