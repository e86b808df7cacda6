/*
 * Runs DataManager on real files in the test environment's folder and checks what it loads,
 * writes, logs and keeps aside. Progress files come from the game's own saves, from ProgressCipher
 * through Encipher, or from the openssl tool, which checks the format independently of the game's
 * code. A restart is imitated by DataTestEnvironment::Reset, which drops the state in memory,
 * followed by DataManager::Init, which has to read the files again. The captured log is cleared in
 * between, so that later checks see only the lines of the second start.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "Manager/DataTestEnvironment.h"
#include "engine/assets/JsonRecord.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/ProgressCipher.h"

namespace {

// The output of a shell command, or nothing when it fails.
std::optional<std::string> Shell(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  // Output is appended by byte count, not as a C string, so zero bytes survive. Deciphered text
  // ends in such bytes when it was padded.
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) out.append(buffer, n);
  // A non-zero exit status discards whatever was printed, so partial output never passes for a
  // result.
  return ::pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

bool HaveOpenssl() {
  // The command's output is redirected away, so success gives an empty string, which still counts
  // as a value. Only the exit status decides.
  return Shell("command -v openssl >/dev/null 2>&1").has_value();
}

// The key and IV as the standard tool derives them from the default texts, in hex.
std::string OpensslKeyOptions() {
  std::string key = Shell(
                        "openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:FERN_GLOWS "
                        "-kdfopt 'salt:Hq4#Tm9vPe2!Wc7u' -kdfopt iter:1000 PBKDF2")
                        .value_or("");
  // The tool prints the key as hex pairs with colons between them and a newline at the end, while
  // -K takes bare digits: 16 bytes become 32 digits.
  std::erase_if(key, [](char c) { return c == ':' || c == '\n'; });
  std::string iv;
  for (unsigned char c : std::string("k8$Nr3Yb+Gx5Lt1j")) {
    // Two digits and the terminator. The loop reads unsigned char so that a byte of 0x80 or more
    // could not be sign-extended into more digits.
    char hex[3];
    std::snprintf(hex, sizeof(hex), "%02x", c);
    iv += hex;
  }
  // With -nopad the tool neither adds nor strips padding, so the caller has to handle the zero
  // bytes. -A keeps the Base64 on a single line.
  return " -aes-128-cbc -nopad -base64 -A -K " + key + " -iv " + iv;
}

std::string Encipher(const std::string& json,
                     const engine::CipherSettings& settings = engine::CipherSettings::Current()) {
  std::string error;
  return engine::ProgressCipher::Encipher(json, settings, error).value_or("");
}

class SaveFileTest : public ::testing::Test {
 protected:
  std::unique_ptr<PlayerPrefsDataObject> ReadBack() {
    std::string error;
    auto record = DataManager::ReadPlayerPrefsFile(env_.ProgressFile(), error);
    // EXPECT is used because ASSERT works only in functions returning void. The result can
    // therefore be null, and callers check it before use.
    EXPECT_TRUE(record) << error;
    return record;
  }

  DataTestEnvironment env_;
};

TEST_F(SaveFileTest, FirstStartWritesBothFilesWithTheNewGameResources) {
  // Before Init there is no record: the call returns null and logs it, which is why the log is
  // cleared before the first start is judged.
  EXPECT_EQ(DataManager::PlayerData(), nullptr);
  EXPECT_TRUE(env_.Log().Contains("Data is null"));

  // No files yet is a normal first start: nothing to tell the player.
  env_.Log().lines.clear();
  ASSERT_TRUE(DataManager::Init());
  EXPECT_TRUE(std::filesystem::exists(env_.ProgressFile()));
  EXPECT_TRUE(std::filesystem::exists(env_.SettingsFile()));
  EXPECT_TRUE(env_.Log().lines.empty()) << env_.Log().lines[0].text;

  const auto saved = ReadBack();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->CurrentLevel, 1);
  EXPECT_EQ(saved->PlayerInventorySize, 0);
  EXPECT_EQ(saved->PlayerPosition, glm::vec3(0.0f));
  ASSERT_EQ(saved->Resources.size(), 1u);
  EXPECT_EQ(saved->Resources[0]->Type, ResourceType::CURRENCY);
  EXPECT_EQ(saved->Resources[0]->Count, 10);
  EXPECT_EQ(saved->EquipmentList.size(),
            DataManager::BaseDataSO()->PlayerBaseData->DefaultPlayerEquipment.size());
  EXPECT_TRUE(saved->Equipments.contains(EquipmentType::Axe));

  const GameSettingsDataObject* settings = DataManager::GameSettings();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->EnableMusic && settings->EnableSounds && settings->EnableVibration);
  // The settings file is plain JSON, unlike the enciphered progress file. Comparing parsed values
  // leaves layout and key order free.
  EXPECT_EQ(nlohmann::json::parse(DataTestEnvironment::ReadFile(env_.SettingsFile())),
            nlohmann::json::parse(
                R"({"EnableMusic": true, "EnableSounds": true, "EnableVibration": true})"));
}

TEST_F(SaveFileTest, RecordsSurviveARestart) {
  ASSERT_TRUE(DataManager::Init());
  DataManager::PlayerData()->CurrentLevel = 5;
  // The entry is made with an empty hash. It has to be saved under the key given here, or
  // Find("gate") after the restart would miss it.
  DataManager::PlayerData()->EntityDataList.FindOrAdd(
      "gate", std::make_shared<EntityDataType>("", UnlockState::Unlocked));
  // This changes the ledger in ResourceManager, not the record, so the save must collect the
  // ledger itself. WOOD is new there and comes after the granted CURRENCY, hence back() below.
  ResourceManager::AddResourceByType(ResourceType::WOOD, 3, false);
  DataManager::GameSettings()->EnableMusic = false;
  ASSERT_TRUE(DataManager::SavePlayerPrefs());
  ASSERT_TRUE(DataManager::SaveGameSettings());

  DataTestEnvironment::Reset();
  env_.Log().lines.clear();
  ASSERT_TRUE(DataManager::Init());
  EXPECT_TRUE(env_.Log().lines.empty()) << env_.Log().lines[0].text;
  EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, 5);
  EXPECT_EQ(DataManager::PlayerData()->EntityDataList.Find("gate")->State, UnlockState::Unlocked);
  EXPECT_EQ(DataManager::PlayerData()->Resources.back()->Type, ResourceType::WOOD);
  EXPECT_FALSE(DataManager::GameSettings()->EnableMusic);
}

TEST_F(SaveFileTest, TheStandardToolDeciphersTheFileAndMakesOnesThatLoad) {
  if (!HaveOpenssl()) GTEST_SKIP() << "openssl is not installed";
  ASSERT_TRUE(DataManager::Init());
  const auto plain =
      Shell("openssl enc -d" + OpensslKeyOptions() + " -in '" + env_.ProgressFile().string() + "'");
  ASSERT_TRUE(plain);
  // Cuts the zero padding, which the JSON parser would reject. For text of nothing but zeros, npos
  // + 1 wraps to 0 and leaves an empty string.
  const std::string json = plain->substr(0, plain->find_last_not_of('\0') + 1);
  EXPECT_EQ(nlohmann::json::parse(json)["Resources"],
            nlohmann::json::parse(R"([{"Type": 1, "Count": 10}])"));

  // Made by hand: zero padding to the block, a repeated trash-clean hash, keys in any order.
  std::string made = R"({"TrashCleanProcessEntityDataList": [{"Hash": "t", "HittedCount": 1},
      {"Hash": "t", "HittedCount": 2}], "CurrentLevel": 9, "Resources": [{"Type": 3, "Count": 4}]})";
  // Fills up to the next multiple of 16: 30 bytes get 2 more. The outer remainder turns 16 into 0
  // when the size already fits, so no extra block is added.
  made.append((16 - made.size() % 16) % 16, '\0');
  DataTestEnvironment::WriteFile(env_.Folder() / "plain.json", made);
  ASSERT_TRUE(Shell("openssl enc" + OpensslKeyOptions() + " -in '" +
                    (env_.Folder() / "plain.json").string() + "' -out '" +
                    env_.ProgressFile().string() + "'"));

  DataTestEnvironment::Reset();
  env_.Log().lines.clear();
  ASSERT_TRUE(DataManager::Init());
  EXPECT_FALSE(env_.Log().Contains("progress file"));
  EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, 9);
  EXPECT_EQ(DataManager::PlayerData()->TrashCleanProcessEntityDataList.size(), 2u);
  // Both entries stay in the list, but the lookup finds the first, with count 1.
  EXPECT_EQ(DataManager::PlayerData()->TrashCleanProcessEntityDataList.Find("t")->HittedCount, 1);
  EXPECT_EQ(ResourceManager::GetResourceCountByType(ResourceType::WOOD, false), 4);
}

struct UnreadableCase {
  const char* name;
  std::string content;
};

// Contents for the progress file that must all be refused. An empty file counts as damaged, unlike
// a missing one, which is a normal first start. Cutting 6 characters breaks both the Base64 groups
// of 4 and the cipher blocks. In the last case the s suffix keeps the zero byte and the second
// object in the string; without it the text would end at the zero and be a valid record.
std::vector<UnreadableCase> UnreadableFiles() {
  using namespace std::string_literals;
  engine::CipherSettings otherKey = engine::CipherSettings::Current();
  otherKey.password = "SOMEONE_ELSE";
  const std::string good = Encipher(R"({"CurrentLevel": 3})");
  return {
      {"empty", ""},
      {"not Base64", "this is not Base64 at all!"},
      {"another key", Encipher(R"({"CurrentLevel": 3})", otherKey)},
      {"truncated", good.substr(0, good.size() - 6)},
      {"repeated hash", Encipher(R"({"EntityDataList": [{"Hash": "a"}, {"Hash": "a"}]})")},
      {"far too large", std::string(DataManager::kMaxFileBytes + 1, 'A')},
      {"a zero byte inside the text", Encipher("{\"CurrentLevel\": 3}\0{\"CurrentLevel\": 4}"s)},
  };
}

TEST(SaveFileCasesTest, AnUnreadableFileIsKeptAsideAndReplacedByTheBackupOrAFreshRecord) {
  for (bool withBackup : {false, true}) {
    for (const UnreadableCase& c : UnreadableFiles()) {
      SCOPED_TRACE(std::string(c.name) + (withBackup ? " with a backup" : ""));
      DataTestEnvironment env;
      DataTestEnvironment::WriteFile(env.ProgressFile(), c.content);
      if (withBackup)
        DataTestEnvironment::WriteFile(env.Folder() / "pp.dat.bak",
                                       Encipher(R"({"CurrentLevel": 7})"));

      ASSERT_TRUE(DataManager::Init());
      // Level 7 comes from the backup, and 1 is the level of a new game.
      EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, withBackup ? 7 : 1);
      EXPECT_TRUE(env.Log().Contains("Cannot read the progress file"));
      EXPECT_EQ(env.Log().Contains("backup"), withBackup);

      std::vector<std::string> kept;
      for (const std::string& name : env.FileNames())
        if (name.find("unreadable") != std::string::npos) kept.push_back(name);
      ASSERT_EQ(kept.size(), 1u);
      // Written as a plain comparison because EXPECT_EQ would print both contents on failure, and
      // one of them is larger than the size limit.
      EXPECT_TRUE(DataTestEnvironment::ReadFile(env.Folder() / kept[0]) == c.content);
      std::string error;
      // Init alone must leave a readable progress file behind, with no further save.
      EXPECT_TRUE(DataManager::ReadPlayerPrefsFile(env.ProgressFile(), error)) << error;
      DataTestEnvironment::Reset();
    }
  }
}

// Older files kept adding a trash-clean entry in every run; long-played ones hold 170,000.
TEST_F(SaveFileTest, ALargeRecordIsWrittenAndReadBack) {
  constexpr size_t kEntries = 170000;
  ASSERT_TRUE(DataManager::Init());
  auto& list = DataManager::PlayerData()->TrashCleanProcessEntityDataList;
  for (size_t i = 0; i < kEntries; ++i) {
    auto entry = std::make_shared<TrashCleanProcessEntityDataType>();
    entry->HittedCount = static_cast<int32_t>(i % 7);
    // Each hash is different, so every call adds an entry.
    list.FindOrAdd("trash-clean-process-" + std::to_string(i), entry);
  }
  ASSERT_TRUE(DataManager::SavePlayerPrefs());
  // Beyond the 16 MiB that the reader once took.
  EXPECT_GT(std::filesystem::file_size(env_.ProgressFile()), size_t{16} << 20);

  DataTestEnvironment::Reset();
  env_.Log().lines.clear();
  ASSERT_TRUE(DataManager::Init());
  EXPECT_TRUE(env_.Log().lines.empty()) << env_.Log().lines[0].text;
  const auto& loaded = DataManager::PlayerData()->TrashCleanProcessEntityDataList;
  // Stops the test on a wrong size, since the next line indexes the last entry. That entry's hash
  // also shows that the order and the keys survived.
  ASSERT_EQ(loaded.size(), kEntries);
  EXPECT_EQ(loaded[kEntries - 1]->Hash, "trash-clean-process-" + std::to_string(kEntries - 1));
}

TEST_F(SaveFileTest, AFailedSaveSaysSoOnceAndIsRememberedUntilASaveSucceeds) {
  ASSERT_TRUE(DataManager::Init());
  EXPECT_FALSE(DataManager::LastSaveFailed());
  // Without the folder the save has nowhere to write, which gives the system's message checked
  // below. Saving does not create the folder, so the test makes it again before the retry.
  std::filesystem::remove_all(env_.Folder());
  env_.Log().lines.clear();

  EXPECT_FALSE(DataManager::SavePlayerPrefs());
  EXPECT_TRUE(DataManager::LastSaveFailed());
  ASSERT_EQ(env_.Log().lines.size(), 1u);
  EXPECT_EQ(env_.Log().lines[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(env_.Log().Contains("The progress is not saved"));
  EXPECT_TRUE(env_.Log().Contains("No such file or directory"));

  std::filesystem::create_directories(env_.Folder());
  EXPECT_TRUE(DataManager::SavePlayerPrefs());
  EXPECT_FALSE(DataManager::LastSaveFailed());
}

TEST_F(SaveFileTest, StartingRemovesTheTemporariesOfInterruptedSavesAndNothingElse) {
  // Near misses that must survive: a temporary of a file that is not the game's, a suffix of seven
  // characters instead of six, and a copy that was kept aside as unreadable.
  const std::vector<std::string> others = {"notes.tmp-Ab12Cd", "pp.dat.tmp-Ab12Cd3",
                                           "pp.dat.unreadable-20250101T000000Z"};
  for (const std::string& name : others) DataTestEnvironment::WriteFile(env_.Folder() / name, "x");
  for (const char* name : {"pp.dat.tmp-Ab12Cd", "pp.dat.tmp-Ab12Cd.bak", "gs.dat.tmp-Xy34Zw",
                           "notifications.json.tmp-Qr56St"})
    DataTestEnvironment::WriteFile(env_.Folder() / name, "x");

  ASSERT_TRUE(DataManager::Init());
  // The list above holds a leftover of notifications.json too, so this service is brought up as
  // well before the folder is compared.
  engine::Engine::Current().Service<engine::Notifications>();
  std::vector<std::string> expected = others;
  expected.insert(expected.end(), {"gs.dat", "pp.dat"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(env_.FileNames(), expected);
}

TEST_F(SaveFileTest, AnUnreadableSettingsFileGivesEverythingOn) {
  // Valid JSON with a wrong type in one field is enough to refuse the file. Init then writes the
  // defaults over it, as the last check shows.
  DataTestEnvironment::WriteFile(env_.SettingsFile(), R"({"EnableMusic": "off"})");
  ASSERT_TRUE(DataManager::Init());
  EXPECT_TRUE(DataManager::GameSettings()->EnableMusic);
  EXPECT_TRUE(env_.Log().Contains("settings file"));
  EXPECT_EQ(
      nlohmann::json::parse(DataTestEnvironment::ReadFile(env_.SettingsFile()))["EnableMusic"],
      true);
}

}  // namespace
