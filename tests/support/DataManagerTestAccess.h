#pragma once

#include <memory>

#include "Scripts/Manager/DataManager.h"

// Lets a test put records in place without reading or writing files.
class DataManagerTestAccess {
 public:
  static GameSettingsDataObject& UseSettings(GameSettingsDataObject settings = {}) {
    DataManager::_gameSettings() = std::make_unique<GameSettingsDataObject>(settings);
    return *DataManager::_gameSettings();
  }
};
