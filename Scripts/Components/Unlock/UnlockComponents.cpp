/*
 * Hands the component classes of the unlocking code to the engine's component registry, one macro
 * call per class, each with its header included above. UnlockBase gets no entry here: it is the
 * shared base of rule-following objects such as StateChangeObject, which is registered under its
 * own name.
 */
#include "Scripts/Components/Unlock/UnlockComponents.h"

#include "Scripts/Components/Unlock/Cell.h"
#include "Scripts/Components/Unlock/CellInitializer.h"
#include "Scripts/Components/Unlock/CellInvestEventTrigger.h"
#include "Scripts/Components/Unlock/CellUnlockerView.h"
#include "Scripts/Components/Unlock/Decoration.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/House.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData1.h"
#include "Scripts/Components/Unlock/ResourceExchangeElement.h"
#include "Scripts/Components/Unlock/StateChangeObject.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "Scripts/Components/Unlock/UnlockProgressViewResource.h"
#include "Scripts/Components/Unlock/UnlockingByResource.h"
#include "Scripts/Components/Unlock/WoodBridgeBlocker.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterUnlockComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, Cell);
  SALTMERE_COMPONENT(registry, CellInitializer);
  SALTMERE_COMPONENT(registry, CellInvestEventTrigger);
  SALTMERE_COMPONENT(registry, CellUnlockerView);
  SALTMERE_COMPONENT(registry, Decoration);
  SALTMERE_COMPONENT(registry, EntityData);
  SALTMERE_COMPONENT(registry, House);
  // InvestEntityData and InvestEntityData1 are separate classes with a header each, so each has
  // its own entry and neither stands in for the other.
  SALTMERE_COMPONENT(registry, InvestEntityData);
  SALTMERE_COMPONENT(registry, InvestEntityData1);
  SALTMERE_COMPONENT(registry, ResourceExchangeElement);
  SALTMERE_COMPONENT(registry, StateChangeObject);
  SALTMERE_COMPONENT(registry, UnlockArea);
  SALTMERE_COMPONENT(registry, UnlockProgressViewResource);
  SALTMERE_COMPONENT(registry, UnlockingByResource);
  SALTMERE_COMPONENT(registry, WoodBridgeBlocker);
}
