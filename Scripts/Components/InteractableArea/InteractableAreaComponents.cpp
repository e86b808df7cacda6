/*
 * Enters the concrete area components, and the look and scaler that go with them, in the registry
 * passed in. InteractableAreaBase and InteractableAreaViewBase are left out, being there to derive
 * from, so a new kind of area needs its own include and line here even though its base is already
 * in use.
 */
#include "Scripts/Components/InteractableArea/InteractableAreaComponents.h"

#include "Scripts/Components/InteractableArea/AreaTrigger.h"
#include "Scripts/Components/InteractableArea/KillArea.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/InteractableArea/ResourceAreaLook.h"
#include "Scripts/Components/InteractableArea/ResourceItem.h"
#include "Scripts/Components/InteractableArea/StartInteractingArea.h"
#include "Scripts/Components/InteractableArea/TakeDamageArea.h"
#include "Scripts/Components/InteractableArea/TriggerObjectScaler.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterInteractableAreaComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, AreaTrigger);
  SALTMERE_COMPONENT(registry, KillArea);
  SALTMERE_COMPONENT(registry, ResourceArea);
  SALTMERE_COMPONENT(registry, ResourceAreaLook);
  SALTMERE_COMPONENT(registry, ResourceItem);
  SALTMERE_COMPONENT(registry, StartInteractingArea);
  SALTMERE_COMPONENT(registry, TakeDamageArea);
  SALTMERE_COMPONENT(registry, TriggerObjectScaler);
}
