/*
 * Enters the game's component classes into the engine's component registry, one macro line per
 * class. The function has no branches and keeps no state of its own; it works only on the registry
 * it is given. The includes supply the classes that the lines name, so adding a component here
 * takes both its header and its line.
 */
#include "Scripts/GameComponents.h"

#include "Scripts/Components/Animation/BuffMoving.h"
#include "Scripts/Components/Animation/CustomBounds.h"
#include "Scripts/Components/Animation/GempCollideScript.h"
#include "Scripts/Components/Animation/MoveAnimation.h"
#include "Scripts/Components/AnimationEvent.h"
#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/ComponentKiller.h"
#include "Scripts/Components/Locator.h"
#include "Scripts/Components/LookOnCamera.h"
#include "Scripts/Components/MaterialInstance.h"
#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Components/Player/OnTriggerEntryListener.h"
#include "Scripts/Components/Player/PlayerAnimator.h"
#include "Scripts/Components/Player/PlayerCameraController.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Components/Player/PlayerHealth.h"
#include "Scripts/Components/RendererPropertySetter.h"
#include "Scripts/Components/Resource/CollectableResources.h"
#include "Scripts/Components/Resource/GarbageAgent.h"
#include "Scripts/Components/Resource/OutsideForceApplier.h"
#include "Scripts/Entities/Components/GEMPGOEntity.h"
#include "Scripts/Entities/Components/GEMPUIEntity.h"
#include "Scripts/Entities/Components/GEMPUIEntityButton.h"
#include "Scripts/Entities/Components/GEMPUIEntityImage.h"
#include "Scripts/Entities/Components/GEMPUIEntityText.h"
#include "Scripts/Entities/Components/SFXEntity.h"
#include "Scripts/Entities/UI/Components/FixedJoystick.h"
#include "Scripts/Entities/UI/Components/Joystick.h"
#include "Scripts/Entities/UI/Components/OnSwipe.h"
#include "Scripts/Manager/AnalyticsManager.h"
#include "Scripts/Manager/CameraManager.h"
#include "Scripts/Manager/CameraManagerAnimation.h"
#include "Scripts/Manager/FabricManger.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/InputManager.h"
#include "Scripts/Manager/LevelManager.h"
#include "Scripts/Manager/TimerManager.h"
#include "Scripts/Manager/TutorialFingerHintManager.h"
#include "Scripts/System/CustomUpdate.h"
#include "engine/assets/ComponentRegistry.h"

// The registry is passed by reference and nothing is returned, so the entries land in the caller's
// own registry.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, AnimationEvent);
  SALTMERE_COMPONENT(registry, AnimationEventListener);
  SALTMERE_COMPONENT(registry, ComponentKiller);
  SALTMERE_COMPONENT(registry, CustomUpdate);
  SALTMERE_COMPONENT(registry, Locator);
  SALTMERE_COMPONENT(registry, LookOnCamera);
  SALTMERE_COMPONENT(registry, MaterialInstance);
  SALTMERE_COMPONENT(registry, RendererPropertySetter);
  SALTMERE_COMPONENT(registry, GEMPGOEntity);
  SALTMERE_COMPONENT(registry, GEMPUIEntity);
  // A derived class gets a line of its own beside its base: the text entity is a GEMPUIEntity, yet
  // both are entered.
  SALTMERE_COMPONENT(registry, GEMPUIEntityText);
  SALTMERE_COMPONENT(registry, GEMPUIEntityButton);
  SALTMERE_COMPONENT(registry, GEMPUIEntityImage);
  // Its OnCreate adds an audio source when the object has none, so an object with this component
  // need not list a source as well.
  SALTMERE_COMPONENT(registry, SFXEntity);
  // Spelled as the class and its header are; renaming the class means changing this line and the
  // include together.
  SALTMERE_COMPONENT(registry, FabricManger);
  SALTMERE_COMPONENT(registry, GameManager);
  SALTMERE_COMPONENT(registry, LevelManager);
  SALTMERE_COMPONENT(registry, TimerManager);
  SALTMERE_COMPONENT(registry, AnalyticsManager);
  SALTMERE_COMPONENT(registry, TutorialFingerHintManager);
  // Expects a canvas above it: at start it logs an error when it finds none, and then treats the
  // scale as 1.
  SALTMERE_COMPONENT(registry, Joystick);
  // The class adds nothing to Joystick, so it takes the same fields and behaves the same; the line
  // gives the derived type its own entry.
  SALTMERE_COMPONENT(registry, FixedJoystick);
  // It has no fields to load: its listeners are added from code and dropped when the component is
  // destroyed.
  SALTMERE_COMPONENT(registry, OnSwipe);
  SALTMERE_COMPONENT(registry, InputManager);
  SALTMERE_COMPONENT(registry, JoystickMove);
  SALTMERE_COMPONENT(registry, PlayerCameraController);
  SALTMERE_COMPONENT(registry, PlayerAnimator);
  SALTMERE_COMPONENT(registry, OnTriggerEntryListener);
  SALTMERE_COMPONENT(registry, CameraManagerAnimation);
  SALTMERE_COMPONENT(registry, CameraManager);

  // Resource agents and the animation helpers.
  SALTMERE_COMPONENT(registry, CollectableResources);
  SALTMERE_COMPONENT(registry, GarbageAgent);
  SALTMERE_COMPONENT(registry, OutsideForceApplier);
  SALTMERE_COMPONENT(registry, MoveAnimation);
  SALTMERE_COMPONENT(registry, BuffMoving);
  SALTMERE_COMPONENT(registry, GempCollideScript);
  SALTMERE_COMPONENT(registry, CustomBounds);

  // The character at work: equipment, health, the mediator and the areas it works on.
  SALTMERE_COMPONENT(registry, PlayerEquipment);
  SALTMERE_COMPONENT(registry, PlayerHealth);
}
