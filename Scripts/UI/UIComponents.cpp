/*
 * Hands the registry the UI component classes listed here in one call, so a new component needs
 * both its include and its line in the list.
 */
#include "Scripts/UI/UIComponents.h"

#include "Scripts/UI/GainPopUps.h"
#include "Scripts/UI/GameScreenHandler.h"
#include "Scripts/UI/GoalLine.h"
#include "Scripts/UI/InvestBubbleUI.h"
#include "Scripts/UI/IslandCleanedBanner.h"
#include "Scripts/UI/LandscapeLayout.h"
#include "Scripts/UI/PanelButton.h"
#include "Scripts/UI/PausePanel.h"
#include "Scripts/UI/ResourceCounterShelf.h"
#include "Scripts/UI/SettingsToggle.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterUIComponents(engine::ComponentRegistry& registry) {
  // The class name is what templates refer to, so renaming a class here also means changing the
  // templates that use it.
  SALTMERE_COMPONENT(registry, GainPopUps);
  SALTMERE_COMPONENT(registry, GameScreenHandler);
  SALTMERE_COMPONENT(registry, GoalLine);
  SALTMERE_COMPONENT(registry, InvestBubbleUI);
  SALTMERE_COMPONENT(registry, IslandCleanedBanner);
  SALTMERE_COMPONENT(registry, LandscapeLayout);
  SALTMERE_COMPONENT(registry, PanelButton);
  SALTMERE_COMPONENT(registry, PausePanel);
  SALTMERE_COMPONENT(registry, ResourceCounterShelf);
  SALTMERE_COMPONENT(registry, SettingsToggle);
}
