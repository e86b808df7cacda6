#include "Scripts/GameComponents.h"

#include "Scripts/Components/AnimationEvent.h"
#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/ComponentKiller.h"
#include "Scripts/Components/Locator.h"
#include "Scripts/Components/LookOnCamera.h"
#include "Scripts/Components/MaterialInstance.h"
#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Components/Player/PlayerCameraController.h"
#include "Scripts/Components/RendererPropertySetter.h"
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

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<AnimationEvent>("AnimationEvent");
  registry.Register<AnimationEventListener>("AnimationEventListener");
  registry.Register<ComponentKiller>("ComponentKiller");
  registry.Register<CustomUpdate>("CustomUpdate");
  registry.Register<Locator>("Locator");
  registry.Register<LookOnCamera>("LookOnCamera");
  registry.Register<MaterialInstance>("MaterialInstance");
  registry.Register<RendererPropertySetter>("RendererPropertySetter");
  registry.Register<GEMPGOEntity>("GEMPGOEntity");
  registry.Register<GEMPUIEntity>("GEMPUIEntity");
  registry.Register<GEMPUIEntityText>("GEMPUIEntityText");
  registry.Register<GEMPUIEntityButton>("GEMPUIEntityButton");
  registry.Register<GEMPUIEntityImage>("GEMPUIEntityImage");
  registry.Register<SFXEntity>("SFXEntity");
  registry.Register<FabricManger>("FabricManger");
  registry.Register<GameManager>("GameManager");
  registry.Register<LevelManager>("LevelManager");
  registry.Register<TimerManager>("TimerManager");
  registry.Register<AnalyticsManager>("AnalyticsManager");
  registry.Register<TutorialFingerHintManager>("TutorialFingerHintManager");
  registry.Register<Joystick>("Joystick");
  registry.Register<FixedJoystick>("FixedJoystick");
  registry.Register<OnSwipe>("OnSwipe");
  registry.Register<InputManager>("InputManager");
  registry.Register<JoystickMove>("JoystickMove");
  registry.Register<PlayerCameraController>("PlayerCameraController");
  registry.Register<CameraManagerAnimation>("CameraManagerAnimation");
  registry.Register<CameraManager>("CameraManager");
}
