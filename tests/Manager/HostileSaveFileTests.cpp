// Save files edited by hand into shapes no reader should walk: such a file is unreadable like any
// other damaged file, and the lines that say so stay short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manager/DataTestEnvironment.h"
#include "engine/platform/ProgressCipher.h"

namespace {

// The values below run from 200,000 characters to over a million, so a log line that quotes one
// whole breaks this limit at once.
constexpr size_t kLongestLine = 300;

struct HostileSave {
  const char* name;
  // Raw JSON text put straight after the field's key, so a text value has to bring its own quotes.
  std::string value;   // of the file's one field
  std::string reason;  // a fragment of the warning
};

std::vector<HostileSave> HostileValues() {
  return {
      {"nested 100,000 deep", std::string(100'000, '[') + std::string(100'000, ']'),
       "malformed JSON: nested deeper than 128 levels"},
      {"a million-digit number", std::string(1'000'000, '7'), "number overflow parsing '7777"},
      {"a megabyte of text", '"' + std::string(1 << 20, 'x') + '"', "got \"xxxx"},
  };
}

// The progress file is stored enciphered, so the hostile JSON must be too, or the reader would
// fail before parsing it.
std::string Encipher(const std::string& json) {
  std::string error;
  return engine::ProgressCipher::Encipher(json, engine::CipherSettings::Current(), error)
      .value_or("");
}

void ExpectShortLinesSaying(const LogCapture& log, const std::string& reason) {
  EXPECT_TRUE(log.Contains(reason));
  // Looks at each logged line, not just the one with the reason, and cuts the failure output to
  // the same limit.
  for (const LogCapture::Line& line : log.lines)
    EXPECT_LE(line.text.size(), kLongestLine) << line.text.substr(0, kLongestLine);
}

TEST(HostileSaveFileTest, AProgressFileIsKeptAsideAndTheBackupTried) {
  for (bool withBackup : {false, true}) {
    for (const HostileSave& c : HostileValues()) {
      SCOPED_TRACE(std::string(c.name) + (withBackup ? " with a backup" : ""));
      DataTestEnvironment env;
      const std::string file = Encipher(R"({"CurrentLevel": )" + c.value + "}");
      DataTestEnvironment::WriteFile(env.ProgressFile(), file);
      if (withBackup)
        DataTestEnvironment::WriteFile(env.Folder() / "pp.dat.bak",
                                       Encipher(R"({"CurrentLevel": 7})"));

      ASSERT_TRUE(DataManager::Init());
      // Level 7 can only come from the backup; 1 is the default when neither file gives a record.
      EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, withBackup ? 7 : 1);
      ExpectShortLinesSaying(env.Log(), c.reason);
      EXPECT_EQ(env.Log().Contains("backup"), withBackup);
      std::vector<std::string> kept;
      for (const std::string& name : env.FileNames())
        if (name.find("unreadable") != std::string::npos) kept.push_back(name);
      ASSERT_EQ(kept.size(), 1u);
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files, a megabyte or more
      // each, on a mismatch.
      EXPECT_TRUE(DataTestEnvironment::ReadFile(env.Folder() / kept[0]) == file);
      // DataManager's state is shared by the cases of the loop, so each one clears it before the
      // next loads.
      DataTestEnvironment::Reset();
    }
  }
}

TEST(HostileSaveFileTest, ASettingsFileGivesTheDefaults) {
  for (const HostileSave& c : HostileValues()) {
    SCOPED_TRACE(c.name);
    DataTestEnvironment env;
    // Unlike the progress file, the settings are written as plain JSON.
    DataTestEnvironment::WriteFile(env.SettingsFile(), R"({"EnableMusic": )" + c.value + "}");

    ASSERT_TRUE(DataManager::Init());
    EXPECT_TRUE(DataManager::GameSettings()->EnableMusic);
    ExpectShortLinesSaying(env.Log(), c.reason);
    EXPECT_TRUE(env.Log().Contains("Cannot read the settings file"));
    DataTestEnvironment::Reset();
  }
}

}  // namespace
