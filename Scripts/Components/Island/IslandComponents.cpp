/*
 * Hands the listed island component classes to the registry the caller passes in, one macro line
 * each, and keeps no state of its own.
 */
#include "Scripts/Components/Island/IslandComponents.h"

#include "Scripts/Components/Island/CellStateChangeProgressionTrigger.h"
#include "Scripts/Components/Island/ComingSoonIslandProgression.h"
#include "Scripts/Components/Island/DiscardBin.h"
#include "Scripts/Components/Island/FactoryHider.h"
#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Island/StorageCollectionProgressionTrigger.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterIslandComponents(engine::ComponentRegistry& registry) {
  // IslandSupply and the saved-place functions have no line here: they are static or free
  // functions, not classes derived from engine::Component.
  SALTMERE_COMPONENT(registry, CellStateChangeProgressionTrigger);
  SALTMERE_COMPONENT(registry, ComingSoonIslandProgression);
  SALTMERE_COMPONENT(registry, DiscardBin);
  SALTMERE_COMPONENT(registry, FactoryHider);
  SALTMERE_COMPONENT(registry, Island);
  SALTMERE_COMPONENT(registry, IslandProgression);
  SALTMERE_COMPONENT(registry, StorageCollectionProgressionTrigger);
}
