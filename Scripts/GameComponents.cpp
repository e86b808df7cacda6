#include "Scripts/GameComponents.h"

#include "Scripts/Entities/Components/GEMPGOEntity.h"
#include "Scripts/Entities/Components/GEMPUIEntity.h"
#include "Scripts/Entities/Components/GEMPUIEntityImage.h"
#include "Scripts/Entities/Components/GEMPUIEntityText.h"
#include "Scripts/Entities/Components/SFXEntity.h"
#include "Scripts/System/CustomUpdate.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<CustomUpdate>("CustomUpdate");
  registry.Register<GEMPGOEntity>("GEMPGOEntity");
  registry.Register<GEMPUIEntity>("GEMPUIEntity");
  registry.Register<GEMPUIEntityText>("GEMPUIEntityText");
  registry.Register<GEMPUIEntityImage>("GEMPUIEntityImage");
  registry.Register<SFXEntity>("SFXEntity");
}
