#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Manager/BaseDataObject.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/GameSettingsDataObject.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"

// The static store of everything the game keeps between runs: the base data, the progress
// record ("/pp.dat", enciphered) and the settings record ("/gs.dat", plain JSON), both in the
// per-application data folder. Components change the records in place; only the store writes.
class DataManager {
 public:
  using PlayerPrefsDataObject = ::PlayerPrefsDataObject;
  using GameSettingsDataObject = ::GameSettingsDataObject;
  using BaseDataObject = ::BaseDataObject;
  using BaseDataEntity = ::BaseDataEntity;

  // The largest file either record may have, on reading and on writing alike, so the game never
  // writes a file it would then refuse. A progress record of 170,000 trash-clean entries takes
  // 18.4 MB; a record that would not fit is not written and the previous file stays.
  static constexpr size_t kMaxFileBytes = size_t{64} << 20;

  // Loads the base data, then the progress record, then the settings; an unreadable record, or
  // one of a newer save version, is kept aside and replaced by the backup when that reads, else
  // by a fresh one, written at once. False (logged) only when the base data cannot be
  // loaded or prepared: the game cannot start then.
  static bool Init();

  // The records in use; before Init, each logs "Data is null" and gives null.
  static PlayerPrefsDataObject* PlayerData();
  static GameSettingsDataObject* GameSettings();
  // The record parsed from the text asset "data"; null before Init.
  static const BaseDataObject* BaseData();
  // The prepared base data asset "Data"; null before Init.
  static BaseDataScriptableObject* BaseDataSO();

  // Write the record whole, never leaving a half-written file; the progress file's previous
  // version stays beside it as a backup. False (logged) when the write fails.
  static bool SavePlayerPrefs();
  static bool SaveGameSettings();
  // Whether the latest SavePlayerPrefs failed, so the host can tell the player on the way out.
  static bool LastSaveFailed();

  // Progress changed in memory (a payment, an upgrade, a building stage, an island finished):
  // the record is written by SaveWhenDue, coalesced so that a burst of changes costs one write
  // and play never waits on the cipher, yet at most kSaveIntervalSeconds after the change.
  static constexpr double kSaveSettleSeconds = 2.0;
  static constexpr double kSaveIntervalSeconds = 10.0;
  static void SaveSoon();
  static bool SavePending();
  // Called once a frame: writes the pending change once it has settled for kSaveSettleSeconds
  // and the last write is kSaveIntervalSeconds old, on the wall clock (a stalled or paused game
  // still saves on time). Never more than one write a frame.
  static void SaveWhenDue();

  // The data folder's files, fixed on first use.
  static const std::string& PlayerPrefsPath();
  static const std::string& GameSettingsPath();
  // Reads and deciphers a progress file with the build's cipher settings; null with error
  // saying why it cannot be read (and *newer set when that is a newer save version).
  static std::unique_ptr<PlayerPrefsDataObject> ReadPlayerPrefsFile(
      const std::filesystem::path& file, std::string& error, bool* newer = nullptr);
  // What a save writes and a load reads, without the file: the record's JSON enciphered with the
  // build's cipher settings, and back. Nothing (with error) when it cannot be done.
  static std::optional<std::string> EncipherPlayerPrefs(PlayerPrefsDataObject& record,
                                                        std::string& error);
  static std::unique_ptr<PlayerPrefsDataObject> DecipherPlayerPrefs(std::string_view fileText,
                                                                    std::string& error,
                                                                    bool* newer = nullptr);

  // Forgets every record and both paths, so each test starts from a store that was never
  // initialised.
  static void ResetForTests();

 private:
  friend class DataManagerTestAccess;

  static std::unique_ptr<GameSettingsDataObject>& _gameSettings();
  static std::unique_ptr<PlayerPrefsDataObject>& _playerData();
  static std::unique_ptr<BaseDataScriptableObject>& _baseDataSO();
  static bool LoadBaseData();
  static void RemoveStaleTemporaries();
  static void LoadPlayerPrefs();
  static std::unique_ptr<PlayerPrefsDataObject> LoadPlayerPrefsBackup();
  static void LoadGameSettings();
};
