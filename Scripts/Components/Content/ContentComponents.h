#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers this folder's whole-template checks, which run on every template once it is built.
void RegisterContentComponents(engine::ComponentRegistry& registry);
