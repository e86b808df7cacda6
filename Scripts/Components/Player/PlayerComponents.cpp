/*
 * Makes the player's component classes known to the registry, one line per class.
 */
#include "Scripts/Components/Player/PlayerComponents.h"

#include "Scripts/Components/Player/EquipmentUpgrader.h"
#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Components/Player/PlayerAnimator.h"
#include "Scripts/Components/Player/PlayerCameraController.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Components/Player/PlayerHealth.h"
#include "Scripts/Components/Player/PlayerInteractor.h"
#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Components/Player/PlayerSensor.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
  // The macro is given the bare class name, so renaming a class also changes the name that
  // templates must use. A component added to this folder needs both its include above and a line
  // here before a template can name it.
  SALTMERE_COMPONENT(registry, EquipmentUpgrader);
  SALTMERE_COMPONENT(registry, JoystickMove);
  SALTMERE_COMPONENT(registry, PlayerAnimator);
  SALTMERE_COMPONENT(registry, PlayerCameraController);
  SALTMERE_COMPONENT(registry, PlayerEquipment);
  SALTMERE_COMPONENT(registry, PlayerHealth);
  SALTMERE_COMPONENT(registry, PlayerInteractor);
  SALTMERE_COMPONENT(registry, PlayerMediator);
  SALTMERE_COMPONENT(registry, PlayerSensor);
}
