// The progress file's SaveVersion: older files are upgraded step by step as they load, a newer
// one is kept whole for the game that wrote it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Manager/DataTestEnvironment.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/platform/ProgressCipher.h"

namespace {

std::string Encipher(const std::string& json) {
  std::string error;
  return engine::ProgressCipher::Encipher(json, engine::CipherSettings::Current(), error)
      .value_or("");
}

// Gives a JSON null when the file cannot be deciphered, and throws when the deciphered text is not
// JSON.
nlohmann::json Decipher(const std::string& file) {
  std::string error;
  const auto json =
      engine::ProgressCipher::Decipher(file, engine::CipherSettings::Current(), error);
  return json ? nlohmann::json::parse(*json) : nlohmann::json();
}

// Matches the beginning of the name only, because a suffix follows it.
std::vector<std::string> KeptAside(const DataTestEnvironment& env) {
  std::vector<std::string> kept;
  for (const std::string& name : env.FileNames())
    if (name.find("pp.dat.unreadable") != std::string::npos) kept.push_back(name);
  return kept;
}

// Today's files before the field: no SaveVersion, and the equipment of a game whose save
// predates the axe among the defaults.
constexpr const char* kVersion0 = R"({
  "CurrentLevel": 2,
  "EquipmentList": [{"Type": 1, "Level": 1}, {"Type": 4, "Level": 0}],
  "EntityDataList": [{"Hash": "gate", "State": 2}]
})";

TEST(SaveVersionTest, AVersion0FileIsUpgradedAsItLoadsAndSavedAsTheCurrentVersion) {
  DataTestEnvironment env;
  DataTestEnvironment::WriteFile(env.ProgressFile(), Encipher(kVersion0));

  ASSERT_TRUE(DataManager::Init());
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  EXPECT_EQ(record->SaveVersion, PlayerPrefsDataObject::kSaveVersion);
  EXPECT_EQ(record->CurrentLevel, 2);
  EXPECT_EQ(record->EntityDataList.Find("gate")->State, UnlockState::Open);
  // Stops here if the axe is missing, since at() below would throw.
  ASSERT_TRUE(record->Equipments.count(EquipmentType::Axe));
  EXPECT_EQ(record->Equipments.at(EquipmentType::Axe)->Level, 1)
      << "a kind the old file lacks starts at its default level, not at 0";
  // The saved level of this kind is 0. Filling in defaults must go by whether the kind is present,
  // not by a level of 0, or this entry would be raised.
  EXPECT_EQ(record->Equipments.at(EquipmentType::Pick)->Level, 0) << "saved levels are kept";
  EXPECT_TRUE(KeptAside(env).empty());

  ASSERT_TRUE(DataManager::SavePlayerPrefs());
  // Looks at the raw JSON on purpose: loading through DataManager would upgrade an old file and
  // hide that the version was not written.
  const nlohmann::json saved = Decipher(DataTestEnvironment::ReadFile(env.ProgressFile()));
  EXPECT_EQ(saved["SaveVersion"], PlayerPrefsDataObject::kSaveVersion);
  // The entries added by the upgrade are saved too, not just held in memory.
  EXPECT_EQ(saved["EquipmentList"].size(), record->EquipmentList.size());
}

TEST(SaveVersionTest, ANewerFileIsKeptAsideWithOneLineAndTheBackupUsedWhenItReads) {
  // Derived from the constant, so the file stays one version ahead when the constant is raised.
  const int32_t newer = PlayerPrefsDataObject::kSaveVersion + 1;
  // The newer game may have changed what a field holds: the version alone decides.
  const std::string newerFile =
      Encipher(R"({"SaveVersion": )" + std::to_string(newer) + R"(, "CurrentLevel": "the third"})");
  // A backup to place beside the newer file, and the level expected after Init. An empty text
  // means that no backup file is written.
  struct Backup {
    const char* name;
    std::string text;
    int32_t level;
  };
  // An older backup is upgraded like a progress file, giving 6. Where the backup is newer too, or
  // there is none, a new game starts at level 1.
  const std::vector<Backup> backups = {
      {"a readable backup", Encipher(R"({"SaveVersion": 1, "CurrentLevel": 7})"), 7},
      {"a backup of version 0", Encipher(R"({"CurrentLevel": 6})"), 6},
      {"a newer backup", newerFile, 1},
      {"no backup", "", 1},
  };
  for (const Backup& backup : backups) {
    SCOPED_TRACE(backup.name);
    DataTestEnvironment env;
    DataTestEnvironment::WriteFile(env.ProgressFile(), newerFile);
    if (!backup.text.empty())
      DataTestEnvironment::WriteFile(env.Folder() / "pp.dat.bak", backup.text);

    ASSERT_TRUE(DataManager::Init());
    EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, backup.level);
    const std::string why = "save version " + std::to_string(newer) + " is newer";
    size_t lines = 0;
    // Each line containing the reason adds 1. With a newer backup both files are refused, which
    // makes 2.
    for (const LogCapture::Line& line : env.Log().lines)
      lines += line.text.find(why) != std::string::npos;
    EXPECT_EQ(lines, backup.text == newerFile ? 2u : 1u) << "one line per newer file";
    EXPECT_TRUE(env.Log().Contains("kept as " + (env.Folder() / "pp.dat.unreadable").string()));
    const std::vector<std::string> kept = KeptAside(env);
    ASSERT_FALSE(kept.empty());
    // When the backup is newer as well, it has the same bytes as the progress file, so the check
    // holds whichever kept file comes first.
    EXPECT_TRUE(DataTestEnvironment::ReadFile(env.Folder() / kept[0]) == newerFile)
        << "kept whole for the game that wrote it";
    // Nothing here calls SavePlayerPrefs: Init itself must have put a file of the current version
    // in place.
    EXPECT_EQ(Decipher(DataTestEnvironment::ReadFile(env.ProgressFile()))["SaveVersion"],
              PlayerPrefsDataObject::kSaveVersion);
    // Drops the loaded record so that the next backup case starts from its own files.
    DataTestEnvironment::Reset();
  }
}

}  // namespace
