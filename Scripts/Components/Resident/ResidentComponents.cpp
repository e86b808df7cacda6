/*
 * Registers the resident component, ResidentView, with the registry the caller passes in.
 */
#include "Scripts/Components/Resident/ResidentComponents.h"

#include "Scripts/Components/Resident/ResidentView.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterResidentComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, ResidentView);
}
