/*
 * Adds FixedJoystick, Joystick, LoadingProgressBar and OnSwipe to the registry it is handed;
 * another component joins them with its header and one more macro line.
 */
#include "Scripts/Entities/UI/Components/EntitiesUIComponents.h"

#include "Scripts/Entities/UI/Components/FixedJoystick.h"
#include "Scripts/Entities/UI/Components/Joystick.h"
#include "Scripts/Entities/UI/Components/LoadingProgressBar.h"
#include "Scripts/Entities/UI/Components/OnSwipe.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterEntitiesUIComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, FixedJoystick);
  SALTMERE_COMPONENT(registry, Joystick);
  SALTMERE_COMPONENT(registry, LoadingProgressBar);
  SALTMERE_COMPONENT(registry, OnSwipe);
}
