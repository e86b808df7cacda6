/*
 * Registers the building components with the given registry: the two kinds of staged building, the
 * spot where the player pays and the texts that show progress. It keeps no state.
 */
#include "Scripts/Components/Building/BuildingComponents.h"

#include "Scripts/Components/Building/BuildCell.h"
#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/Building/BuildingProgressView.h"
#include "Scripts/Components/Building/StageBuildCell.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterBuildingComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, BuildCell);
  SALTMERE_COMPONENT(registry, Builder);
  SALTMERE_COMPONENT(registry, BuildingProgressView);
  SALTMERE_COMPONENT(registry, StageBuildCell);
}
