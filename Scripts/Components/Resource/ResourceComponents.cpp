/*
 * Registers four of the resource components with the engine's registry; ResourceAgent is not among
 * them, because GameUtils::CreateResourceView adds it to a flying model directly through
 * AddComponent.
 */
#include "Scripts/Components/Resource/ResourceComponents.h"

#include "Scripts/Components/Resource/CollectableResources.h"
#include "Scripts/Components/Resource/FlyingResourceController.h"
#include "Scripts/Components/Resource/GarbageAgent.h"
#include "Scripts/Components/Resource/ResourceAreaDrop.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterResourceComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, CollectableResources);
  SALTMERE_COMPONENT(registry, FlyingResourceController);
  SALTMERE_COMPONENT(registry, GarbageAgent);
  SALTMERE_COMPONENT(registry, ResourceAreaDrop);
}
