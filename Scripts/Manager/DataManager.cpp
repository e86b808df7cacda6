#include "Scripts/Manager/DataManager.h"

#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ProgressCipher.h"
#include "engine/platform/SafeFile.h"

namespace {

using Importance = LogSystem::LogImportance;
using Notification = LogSystem::NotificationType;

struct Store {
  std::unique_ptr<BaseDataObject> baseData;
  std::unique_ptr<BaseDataScriptableObject> baseDataSO;
  std::unique_ptr<PlayerPrefsDataObject> playerData;
  std::string playerPrefsPath;
  std::string gameSettingsPath;
  bool lastSaveFailed = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

template <class Record>
Record* OrLogNull(const std::unique_ptr<Record>& record) {
  if (!record) LogSystem::Log("Data is null", Importance::veryImportant, Notification::Error);
  return record.get();
}

void Warn(const std::string& message) {
  LogSystem::Log(message, Importance::veryImportant, Notification::Warning);
}

// Concatenated as text: the folder path has no trailing separator.
const std::string& PathIn(std::string& path, const char* fileName) {
  if (path.empty()) path = engine::DataFolder::Path().string() + fileName;
  return path;
}

engine::AssetDatabase& Assets() {
  if (engine::Engine::Exists()) return engine::Engine::Current().Service<engine::AssetDatabase>();
  static engine::AssetDatabase fallback;
  return fallback;
}

// The unreadable file stays for the player (or us) to recover; the warning says where.
void KeepAside(const std::filesystem::path& file) {
  if (const auto movedTo = engine::SafeFile::MoveAside(file))
    Warn("The unreadable file is kept as " + movedTo->string());
}

}  // namespace

std::unique_ptr<GameSettingsDataObject>& DataManager::_gameSettings() {
  static std::unique_ptr<GameSettingsDataObject> settings;
  return settings;
}

std::unique_ptr<PlayerPrefsDataObject>& DataManager::_playerData() {
  return TheStore().playerData;
}

std::unique_ptr<BaseDataScriptableObject>& DataManager::_baseDataSO() {
  return TheStore().baseDataSO;
}

bool DataManager::Init() {
  if (!LoadBaseData()) return false;
  RemoveStaleTemporaries();
  LoadPlayerPrefs();
  LoadGameSettings();
  return true;
}

PlayerPrefsDataObject* DataManager::PlayerData() {
  return OrLogNull(_playerData());
}

GameSettingsDataObject* DataManager::GameSettings() {
  return OrLogNull(_gameSettings());
}

const BaseDataObject* DataManager::BaseData() {
  return TheStore().baseData.get();
}

BaseDataScriptableObject* DataManager::BaseDataSO() {
  return TheStore().baseDataSO.get();
}

const std::string& DataManager::PlayerPrefsPath() {
  return PathIn(TheStore().playerPrefsPath, "/pp.dat");
}

const std::string& DataManager::GameSettingsPath() {
  return PathIn(TheStore().gameSettingsPath, "/gs.dat");
}

bool DataManager::LoadBaseData() {
  Store& store = TheStore();
  engine::AssetDatabase& assets = Assets();
  std::string error = "no text asset named \"data\"";
  const auto text = assets.Load<engine::TextAsset>("data");
  auto baseData = std::make_unique<BaseDataObject>();
  if (text && BaseDataObject::Parse(text->Text(), *baseData, error)) {
    const auto asset = assets.Load<BaseDataScriptableObject>("Data");
    error = "no data asset named \"Data\"";
    if (asset) {
      auto prepared = std::make_unique<BaseDataScriptableObject>(*asset);
      if (prepared->PrepareData(error)) {
        store.baseData = std::move(baseData);
        store.baseDataSO = std::move(prepared);
        return true;
      }
    }
  }
  LogSystem::Log("The base data cannot be loaded: " + error, Importance::veryImportant,
                 Notification::Error);
  return false;
}

// Saves killed half-way leave their temporary files; nothing else ever removes them.
void DataManager::RemoveStaleTemporaries() {
  engine::SafeFile::RemoveStaleTemporaries(PlayerPrefsPath());
  engine::SafeFile::RemoveStaleTemporaries(GameSettingsPath());
}

std::unique_ptr<PlayerPrefsDataObject> DataManager::ReadPlayerPrefsFile(
    const std::filesystem::path& file, std::string& error) {
  std::string why;
  std::unique_ptr<PlayerPrefsDataObject> record;
  if (const auto text = engine::SafeFile::Read(file, kMaxFileBytes, why)) {
    if (const auto json =
            engine::ProgressCipher::Decipher(*text, engine::CipherSettings::Current(), why))
      record = PlayerPrefsDataObject::Parse(*json, why);
  }
  if (!record) error = "Cannot read the progress file " + file.string() + ": " + why;
  return record;
}

void DataManager::LoadPlayerPrefs() {
  const std::filesystem::path file = PlayerPrefsPath();
  std::string error;
  auto record = ReadPlayerPrefsFile(file, error);
  if (record) {
    _playerData() = std::move(record);
    return;
  }
  Warn(error);
  KeepAside(file);
  record = LoadPlayerPrefsBackup();
  _playerData() = record ? std::move(record) : std::make_unique<PlayerPrefsDataObject>();
  SavePlayerPrefs();
}

std::unique_ptr<PlayerPrefsDataObject> DataManager::LoadPlayerPrefsBackup() {
  const std::filesystem::path backup = engine::SafeFile::BackupOf(PlayerPrefsPath());
  std::error_code ignored;
  if (!std::filesystem::exists(backup, ignored)) return nullptr;
  std::string error;
  auto record = ReadPlayerPrefsFile(backup, error);
  if (record) {
    Warn("Loaded the backup progress file " + backup.string());
    return record;
  }
  Warn(error);
  KeepAside(backup);
  return nullptr;
}

void DataManager::LoadGameSettings() {
  std::string error;
  std::unique_ptr<GameSettingsDataObject> settings;
  if (const auto text = engine::SafeFile::Read(GameSettingsPath(), kMaxFileBytes, error))
    settings = GameSettingsDataObject::Parse(*text, error);
  if (settings) {
    _gameSettings() = std::move(settings);
    return;
  }
  Warn("Cannot read the settings file " + GameSettingsPath() + ": " + error);
  _gameSettings() = std::make_unique<GameSettingsDataObject>();
  SaveGameSettings();
}

bool DataManager::SavePlayerPrefs() {
  PlayerPrefsDataObject* record = PlayerData();
  if (!record) return false;
  record->Resources = ResourceManager::GetResourceForSave();
  std::string error;
  const auto cipherText = engine::ProgressCipher::Encipher(
      engine::JsonRecord::Write(*record), engine::CipherSettings::Current(), error);
  const bool saved =
      cipherText && engine::SafeFile::Write(PlayerPrefsPath(), *cipherText,
                                            {.keepBackup = true, .maxBytes = kMaxFileBytes}, error);
  TheStore().lastSaveFailed = !saved;
  if (saved) return true;
  LogSystem::Log("The progress is not saved: cannot write " + PlayerPrefsPath() + ": " + error,
                 Importance::veryImportant, Notification::Error);
  return false;
}

bool DataManager::LastSaveFailed() {
  return TheStore().lastSaveFailed;
}

bool DataManager::SaveGameSettings() {
  GameSettingsDataObject* settings = GameSettings();
  if (!settings) return false;
  std::string error;
  if (engine::SafeFile::Write(GameSettingsPath(), engine::JsonRecord::Write(*settings),
                              {.maxBytes = kMaxFileBytes}, error))
    return true;
  LogSystem::Log("The settings are not saved: cannot write " + GameSettingsPath() + ": " + error,
                 Importance::veryImportant, Notification::Error);
  return false;
}

void DataManager::ResetForTests() {
  _gameSettings().reset();
  TheStore() = Store{};
}
