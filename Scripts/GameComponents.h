#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers every component of the game by its class name, the name templates use.
void RegisterGameComponents(engine::ComponentRegistry& registry);
