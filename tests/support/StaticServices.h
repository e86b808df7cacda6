#pragma once

#include "Scripts/Manager/AudioData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/Manager/TimerManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"

// The game's static services keep state for the whole process; every test starts them afresh.
inline void ResetStaticServices() {
  GEMP::ResetForTests();
  GempWrapper::ResetForTests();
  AudioData::ResetForTests();
  DataManager::ResetForTests();
  GameManager::ResetForTests();
  ResourceManager::ResetForTests();
  TimerManager::ResetForTests();
}
