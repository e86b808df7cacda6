/*
 * Enters the bubbles, the exchange button and the resource pop-up in the registry that the caller
 * passes in. A further component here needs both its header included and its own line below.
 */
#include "Scripts/UI/Bubbles/BubblesComponents.h"

#include "Scripts/UI/Bubbles/ChangerBubbleUI.h"
#include "Scripts/UI/Bubbles/QuestBubbleUI.h"
#include "Scripts/UI/Bubbles/ResourceBubbleUI.h"
#include "Scripts/UI/Bubbles/ResourceChangeButtonUI.h"
#include "Scripts/UI/Bubbles/ResourcePopUp.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterBubblesComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, ChangerBubbleUI);
  SALTMERE_COMPONENT(registry, QuestBubbleUI);
  SALTMERE_COMPONENT(registry, ResourceBubbleUI);
  SALTMERE_COMPONENT(registry, ResourceChangeButtonUI);
  SALTMERE_COMPONENT(registry, ResourcePopUp);
}
