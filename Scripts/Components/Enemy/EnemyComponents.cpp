/*
 * Registers the enemy's mediator with the given registry and keeps no state.
 */
#include "Scripts/Components/Enemy/EnemyComponents.h"

#include "Scripts/Components/Enemy/EnemyMediator.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, EnemyMediator);
}
