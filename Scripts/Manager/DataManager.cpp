#include "Scripts/Manager/DataManager.h"

#include "Scripts/System/LogSystem.h"

namespace {

template <class Record>
Record* OrLogNull(const std::unique_ptr<Record>& record) {
  if (!record)
    LogSystem::Log("Data is null", LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
  return record.get();
}

}  // namespace

std::unique_ptr<GameSettingsDataObject>& DataManager::_gameSettings() {
  static std::unique_ptr<GameSettingsDataObject> settings;
  return settings;
}

GameSettingsDataObject* DataManager::GameSettings() { return OrLogNull(_gameSettings()); }

void DataManager::ResetForTests() { _gameSettings().reset(); }
