#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers this folder's components by class name, the name templates use.
void RegisterUIComponents(engine::ComponentRegistry& registry);
