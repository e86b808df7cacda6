/*
 * Enters CustomUpdate in the component registry that the caller passes in.
 */
#include "Scripts/System/SystemComponents.h"

#include "Scripts/System/CustomUpdate.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterSystemComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, CustomUpdate);
}
