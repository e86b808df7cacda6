/*
 * Loads the base data, the progress record and the settings at start-up, hands out plain pointers
 * to them and writes the last two back to the data folder. Progress passes from record to JSON to
 * cipher text to file on a save and back the same way on a load, while the settings skip the
 * cipher. A progress file that cannot be used is set aside before the backup or a new record takes
 * its place. SaveSoon just marks a change; SaveWhenDue decides when it is written, from times that
 * SavePlayerPrefs records. Init must have succeeded before the records are used.
 */
#include "Scripts/Manager/DataManager.h"

#include <cstdint>
#include <optional>

#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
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
  // The coalesced save: whether a change waits, since when, and the latest write's time and frame.
  bool savePending = false;
  double pendingSince = 0.0;
  // Time of the latest write attempt, failed ones included. Empty until the first, so the interval
  // cannot hold off the first save.
  std::optional<double> lastWriteTime;
  int64_t lastWriteFrame = -1;
};

// A clock set back counts as time gone by, so a pending save is never held off for good.
bool AtLeast(double since, double now, double seconds) {
  // With seconds = 2 and since = 100, now = 101.5 gives false, now = 102 gives true, and now = 40
  // (elapsed -60) also gives true.
  const double elapsed = now - since;
  return elapsed < 0.0 || elapsed >= seconds;
}

Store& TheStore() {
  static Store store;
  return store;
}

// The store keeps ownership: the pointer is good until the record is replaced by a load or dropped
// by ResetForTests.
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
  // Empty stands for not yet worked out. Later calls return the stored text, and the reference
  // points into the store, not at a temporary.
  if (path.empty()) path = engine::DataFolder::Path().string() + fileName;
  return path;
}

engine::AssetDatabase& Assets() {
  if (engine::Engine::Exists()) return engine::Engine::Current().Service<engine::AssetDatabase>();
  static engine::AssetDatabase fallback;
  return fallback;
}

// The two names differ only in case; each is looked up with the folder and extension of its own
// asset type.
constexpr const char* kBaseDataText = "data";
constexpr const char* kBaseDataAsset = "Data";

// Where asset `name` of type T is read from, or would be, for error lines.
template <class T>
std::string FileOf(const engine::AssetDatabase& assets, const std::string& name) {
  if (const auto file = assets.Find(T::kAssetFolder, name, T::kAssetExtension))
    return file->string();
  return (assets.Root() / T::kAssetFolder / (name + std::string(T::kAssetExtension))).string();
}

// The asset, or null with `error` naming its file and why it cannot be loaded; the database's
// own error line is held back, so the caller's one line says it all.
template <class T>
std::shared_ptr<const T> LoadOrExplain(engine::AssetDatabase& assets, const std::string& name,
                                       std::string& error) {
  assets.BeginCollectingErrors();
  std::shared_ptr<const T> asset = assets.Load<T>(name);
  assets.EndCollectingErrors();
  if (!asset) {
    const std::string& why = assets.CollectedError();
    // A null asset with no collected error is reported as a missing file.
    error = FileOf<T>(assets, name) + ": " + (why.empty() ? "no such file" : why);
  }
  return asset;
}

bool ReadBaseText(engine::AssetDatabase& assets, BaseDataObject& record, std::string& error) {
  const auto text = LoadOrExplain<engine::TextAsset>(assets, kBaseDataText, error);
  if (!text) return false;
  if (BaseDataObject::Parse(text->Text(), record, error)) return true;
  error = FileOf<engine::TextAsset>(assets, kBaseDataText) + ": " + error;
  return false;
}

// A copy of the shared asset, prepared: the store's tables and lookups are its own.
std::unique_ptr<BaseDataScriptableObject> PrepareBaseAsset(engine::AssetDatabase& assets,
                                                           std::string& error) {
  const auto asset = LoadOrExplain<BaseDataScriptableObject>(assets, kBaseDataAsset, error);
  if (!asset) return nullptr;
  auto prepared = std::make_unique<BaseDataScriptableObject>(*asset);
  if (prepared->PrepareData(error)) return prepared;
  error = FileOf<BaseDataScriptableObject>(assets, kBaseDataAsset) + ": " + error;
  return nullptr;
}

// The unreadable file stays for the player (or us) to recover; the warning says where.
void KeepAside(const std::filesystem::path& file) {
  if (const auto movedTo = engine::SafeFile::MoveAside(file))
    Warn("The unreadable file is kept as " + movedTo->string());
}

// A newer game wrote it: nothing is wrong with it, so it is kept whole for that game, and one
// line says so and where.
void KeepNewerAside(const std::filesystem::path& file, const std::string& why) {
  const auto movedTo = engine::SafeFile::MoveAside(file);
  Warn(why + "; " + (movedTo ? "kept as " + movedTo->string() : std::string("left in place")));
}

// What a file that will not be used costs: kept aside with its reason.
void SetAside(const std::filesystem::path& file, const std::string& error, bool newer) {
  if (newer) return KeepNewerAside(file, error);
  // No file at all is a first start, nothing to report.
  if (engine::SafeFile::IsMissing(file)) return;
  Warn(error);
  KeepAside(file);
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

// The base data comes first: when it fails, neither data-folder file has been touched. Temporaries
// go before the loads, because a load may itself write a file.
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
  engine::AssetDatabase& assets = Assets();
  std::string error;
  auto baseData = std::make_unique<BaseDataObject>();
  std::unique_ptr<BaseDataScriptableObject> prepared;
  // The asset is tried only after the text has parsed, so error holds the first failure.
  if (ReadBaseText(assets, *baseData, error)) prepared = PrepareBaseAsset(assets, error);
  if (!prepared) {
    LogSystem::Log("The base data cannot be loaded: " + error, Importance::veryImportant,
                   Notification::Error);
    return false;
  }
  Store& store = TheStore();
  // Both parts are ready by now; a failure above returned with the store unchanged, so it never
  // holds one without the other.
  store.baseData = std::move(baseData);
  store.baseDataSO = std::move(prepared);
  return true;
}

// Saves killed half-way leave their temporary files; nothing else ever removes them.
void DataManager::RemoveStaleTemporaries() {
  engine::SafeFile::RemoveStaleTemporaries(PlayerPrefsPath());
  engine::SafeFile::RemoveStaleTemporaries(GameSettingsPath());
}

std::unique_ptr<PlayerPrefsDataObject> DataManager::ReadPlayerPrefsFile(
    const std::filesystem::path& file, std::string& error, bool* newer) {
  // Reading and deciphering share why, so the final message carries the reason of whichever step
  // failed. newer is not touched when the read itself fails, so callers start it at false.
  std::string why;
  std::unique_ptr<PlayerPrefsDataObject> record;
  if (const auto text = engine::SafeFile::Read(file, kMaxFileBytes, why))
    record = DecipherPlayerPrefs(*text, why, newer);
  if (!record) error = "Cannot read the progress file " + file.string() + ": " + why;
  return record;
}

std::optional<std::string> DataManager::EncipherPlayerPrefs(PlayerPrefsDataObject& record,
                                                            std::string& error) {
  return engine::ProgressCipher::Encipher(engine::JsonRecord::Write(record),
                                          engine::CipherSettings::Current(), error);
}

std::unique_ptr<PlayerPrefsDataObject> DataManager::DecipherPlayerPrefs(std::string_view fileText,
                                                                        std::string& error,
                                                                        bool* newer) {
  const auto json =
      engine::ProgressCipher::Decipher(fileText, engine::CipherSettings::Current(), error);
  return json ? PlayerPrefsDataObject::Parse(*json, error, newer) : nullptr;
}

void DataManager::LoadPlayerPrefs() {
  const std::filesystem::path file = PlayerPrefsPath();
  std::string error;
  bool newer = false;
  auto record = ReadPlayerPrefsFile(file, error, &newer);
  if (record) {
    _playerData() = std::move(record);
    return;
  }
  // This has to come before the save below, which would otherwise find the unusable file in place
  // as the previous version to back up.
  SetAside(file, error, newer);
  record = LoadPlayerPrefsBackup();
  _playerData() = record ? std::move(record) : std::make_unique<PlayerPrefsDataObject>();
  // SavePlayerPrefs fetches the record through PlayerData, so it must be installed first. The
  // result is ignored: a failure is logged there and play goes on with the record in memory.
  SavePlayerPrefs();
}

std::unique_ptr<PlayerPrefsDataObject> DataManager::LoadPlayerPrefsBackup() {
  const std::filesystem::path backup = engine::SafeFile::BackupOf(PlayerPrefsPath());
  std::error_code ignored;
  if (!std::filesystem::exists(backup, ignored)) return nullptr;
  std::string error;
  bool newer = false;
  auto record = ReadPlayerPrefsFile(backup, error, &newer);
  if (record) {
    Warn("Loaded the backup progress file " + backup.string());
    return record;
  }
  SetAside(backup, error, newer);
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
  if (!engine::SafeFile::IsMissing(GameSettingsPath()))
    Warn("Cannot read the settings file " + GameSettingsPath() + ": " + error);
  // Installed before the save, which reads it back through GameSettings. A first start gets here
  // too, without a warning.
  _gameSettings() = std::make_unique<GameSettingsDataObject>();
  SaveGameSettings();
}

bool DataManager::SavePlayerPrefs() {
  PlayerPrefsDataObject* record = PlayerData();
  // Without a record nothing is tried and LastSaveFailed keeps its earlier answer.
  if (!record) return false;
  // The resource counts are taken over at the last moment; whatever the record held in Resources
  // is replaced on each save.
  record->Resources = ResourceManager::GetResourceForSave();
  std::string error;
  const auto cipherText = EncipherPlayerPrefs(*record, error);
  // When enciphering fails the write is skipped, so the file on disk stays as it was.
  const bool saved =
      cipherText && engine::SafeFile::Write(PlayerPrefsPath(), *cipherText,
                                            {.keepBackup = true, .maxBytes = kMaxFileBytes}, error);
  Store& store = TheStore();
  store.lastSaveFailed = !saved;
  // Noted for failures too. A pending save that fails at 100 s is tried again by SaveWhenDue at
  // 110 s, not on the next frame.
  store.lastWriteTime = engine::Time::WallClockSeconds();
  store.lastWriteFrame = engine::Time::FrameCount();
  // A failed write stays pending and is tried again after the interval.
  if (saved) store.savePending = false;
  if (saved) return true;
  LogSystem::Log("The progress is not saved: cannot write " + PlayerPrefsPath() + ": " + error,
                 Importance::veryImportant, Notification::Error);
  return false;
}

bool DataManager::LastSaveFailed() {
  return TheStore().lastSaveFailed;
}

void DataManager::SaveSoon() {
  Store& store = TheStore();
  // The first change of a burst sets the time. Restarting it with each change would let a steady
  // stream put the save off without end.
  if (store.savePending) return;
  store.savePending = true;
  store.pendingSince = engine::Time::WallClockSeconds();
}

bool DataManager::SavePending() {
  return TheStore().savePending;
}

void DataManager::SaveWhenDue() {
  const Store& store = TheStore();
  // A direct SavePlayerPrefs earlier in the same frame counts as well, so that frame gets no
  // second write.
  if (!store.savePending || store.lastWriteFrame == engine::Time::FrameCount()) return;
  const double now = engine::Time::WallClockSeconds();
  if (!AtLeast(store.pendingSince, now, kSaveSettleSeconds)) return;
  // Both waits must be over. A change at 100 with the last write at 95 is written at 105; with the
  // last write at 80 it is written at 102.
  if (store.lastWriteTime && !AtLeast(*store.lastWriteTime, now, kSaveIntervalSeconds)) return;
  SavePlayerPrefs();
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
  // Also clears the cached paths, the pending save and the write times. Pointers handed out
  // earlier are dangling after this.
  TheStore() = Store{};
}
