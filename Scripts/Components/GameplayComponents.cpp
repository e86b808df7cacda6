/*
 * Makes seven component types known to the registry the caller passes in, one line per type. A
 * further type for this group needs its header included here and a line of its own in the function
 * below.
 */
#include "Scripts/Components/GameplayComponents.h"

#include "Scripts/Components/AnimationEvent.h"
#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/ComponentKiller.h"
#include "Scripts/Components/Locator.h"
#include "Scripts/Components/LookOnCamera.h"
#include "Scripts/Components/MaterialInstance.h"
#include "Scripts/Components/RendererPropertySetter.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterGameplayComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, AnimationEvent);
  SALTMERE_COMPONENT(registry, AnimationEventListener);
  SALTMERE_COMPONENT(registry, ComponentKiller);
  SALTMERE_COMPONENT(registry, Locator);
  SALTMERE_COMPONENT(registry, LookOnCamera);
  SALTMERE_COMPONENT(registry, MaterialInstance);
  SALTMERE_COMPONENT(registry, RendererPropertySetter);
}
