/*
 * Reads the progress record afresh on each call and keeps no state of its own.
 */
#include "Scripts/Manager/TutorialManager.h"

#include "Scripts/Manager/DataManager.h"

void TutorialManager::Init() {}

bool TutorialManager::IsTutorialForCurrentMiniGame() {
  const PlayerPrefsDataObject* data = DataManager::PlayerData();
  return data && data->TutorialLevel == 0;
}

void TutorialManager::StartTutorialStage(glm::vec3) {}

bool TutorialManager::NextTutorialStage() {
  if (!IsTutorialForCurrentMiniGame()) return false;
  // The check above has already ruled out a missing record.
  DataManager::PlayerData()->TutorialStage += 1;
  return true;
}
