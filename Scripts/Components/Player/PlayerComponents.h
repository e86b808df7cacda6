#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers this folder's components by class name, the name templates use.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);
