/*
 * Registers three character helpers with the given registry: the trigger relay, the steady push
 * and the radial bar. The abstract bases EntityHealth and SensorBase are left out.
 */
#include "Scripts/Components/Character/CharacterComponents.h"

#include "Scripts/Components/Character/OnTriggerEntryListener.h"
#include "Scripts/Components/Character/OutsideForceApplier.h"
#include "Scripts/Components/Character/RadialBarRepresenter.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterCharacterComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, OnTriggerEntryListener);
  SALTMERE_COMPONENT(registry, OutsideForceApplier);
  SALTMERE_COMPONENT(registry, RadialBarRepresenter);
}
