#include "Scripts/GameComponents.h"

#include "Scripts/System/CustomUpdate.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<CustomUpdate>("CustomUpdate");
}
