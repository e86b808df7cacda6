#include "Scripts/GameComponents.h"

#include "Scripts/Entities/Components/GEMPGOEntity.h"
#include "Scripts/System/CustomUpdate.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<CustomUpdate>("CustomUpdate");
  registry.Register<GEMPGOEntity>("GEMPGOEntity");
}
