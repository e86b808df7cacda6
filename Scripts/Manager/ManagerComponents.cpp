/*
 * Enters nine component classes in the registry the caller passes in, one macro line per class.
 */
#include "Scripts/Manager/ManagerComponents.h"

#include "Scripts/Manager/AnalyticsManager.h"
#include "Scripts/Manager/CameraManager.h"
#include "Scripts/Manager/CameraManagerAnimation.h"
#include "Scripts/Manager/FabricManger.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/InputManager.h"
#include "Scripts/Manager/LevelManager.h"
#include "Scripts/Manager/TimerManager.h"
#include "Scripts/Manager/TutorialFingerHintManager.h"
#include "engine/assets/ComponentRegistry.h"

// A manager that derives from engine::Component needs both its include above and a line here.
// Plain classes such as ResourceManager and LevelObjectCreator are not components, so they have no
// line.
void RegisterManagerComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, AnalyticsManager);
  SALTMERE_COMPONENT(registry, CameraManager);
  SALTMERE_COMPONENT(registry, CameraManagerAnimation);
  SALTMERE_COMPONENT(registry, FabricManger);
  SALTMERE_COMPONENT(registry, GameManager);
  SALTMERE_COMPONENT(registry, InputManager);
  SALTMERE_COMPONENT(registry, LevelManager);
  SALTMERE_COMPONENT(registry, TimerManager);
  SALTMERE_COMPONENT(registry, TutorialFingerHintManager);
}
