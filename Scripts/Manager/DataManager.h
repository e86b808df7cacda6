#pragma once

#include <memory>

#include "Scripts/Manager/GameSettingsDataObject.h"

// The static store of everything the game keeps between runs: the base data, the progress
// record and the settings record.
class DataManager {
 public:
  // The settings in use; before Init, logs "Data is null" and gives null.
  static GameSettingsDataObject* GameSettings();

  // Forgets every record, so each test starts from a store that was never initialised.
  static void ResetForTests();

 private:
  friend class DataManagerTestAccess;

  static std::unique_ptr<GameSettingsDataObject>& _gameSettings();
};
