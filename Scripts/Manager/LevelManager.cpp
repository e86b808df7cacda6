/*
 * Waits for the stage message numbered kLevelStage, then has a new LevelObjectCreator make the
 * tutorial or normal level; other stages are ignored.
 */
#include "Scripts/Manager/LevelManager.h"

#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/System/GEMP.h"

void LevelManager::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void LevelManager::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void LevelManager::I_LoadingStage(Payload* data) {
  const auto* stage = As<LoadingStage_Message>(data);
  if (!stage || stage->StageId != kLevelStage) return;
  _levelObjectCreator = std::make_unique<LevelObjectCreator>();
  // GameManager runs TutorialManager::Init before the first stage, so the tutorial question can be
  // answered here.
  _levelObjectCreator->ActivateLevel(GameManager::IsTutorialLevel());
}
