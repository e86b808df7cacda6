#include "Scripts/Manager/GameManager.h"

void GameManager::ResetForTests() {
  GamePause = false;
}
