/*
 * Registers the five recycling components with the registry the caller passes in. No state is kept
 * here, so a further component of this group needs just its include above and its own line in the
 * function.
 */
#include "Scripts/Components/Recycling/RecyclingComponents.h"

#include "Scripts/Components/Recycling/ChangerAnimation.h"
#include "Scripts/Components/Recycling/TrashBoxAnimationHandler.h"
#include "Scripts/Components/Recycling/TrashChangeData.h"
#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/Components/Recycling/TrashCleanProcessEntityData.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterRecyclingComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, ChangerAnimation);
  SALTMERE_COMPONENT(registry, TrashBoxAnimationHandler);
  SALTMERE_COMPONENT(registry, TrashChangeData);
  SALTMERE_COMPONENT(registry, TrashChanger);
  SALTMERE_COMPONENT(registry, TrashCleanProcessEntityData);
}
