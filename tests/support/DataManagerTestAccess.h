#pragma once

#include <memory>
#include <utility>

#include "Scripts/Manager/DataManager.h"

// Lets a test put records in place without reading or writing files.
class DataManagerTestAccess {
 public:
  static GameSettingsDataObject& UseSettings(GameSettingsDataObject settings = {}) {
    DataManager::_gameSettings() = std::make_unique<GameSettingsDataObject>(settings);
    return *DataManager::_gameSettings();
  }
  static PlayerPrefsDataObject& UsePlayerData(
      std::unique_ptr<PlayerPrefsDataObject> record = std::make_unique<PlayerPrefsDataObject>()) {
    DataManager::_playerData() = std::move(record);
    return *DataManager::_playerData();
  }
  // Base data as a test sets it up; only its plain values and lists, no tables.
  static BaseDataScriptableObject& UseBaseData(BaseDataScriptableObject base = {}) {
    DataManager::_baseDataSO() = std::make_unique<BaseDataScriptableObject>(std::move(base));
    return *DataManager::_baseDataSO();
  }
};
