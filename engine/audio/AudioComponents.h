#pragma once

namespace engine {

class ComponentRegistry;

// Registers this module's components (audio sources and listeners) by class name.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
