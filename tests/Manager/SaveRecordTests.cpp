/*
 * Checks the text form of the progress record by itself, without files or cipher:
 * PlayerPrefsDataObject::Parse reads it and engine::JsonRecord::Write produces it. Parse returns
 * null and fills the error text when it refuses something. Whole records are compared by their
 * written text, so a field that is lost or changed on the way shows up as a difference.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/assets/JsonRecord.h"

namespace {

// For text that should be accepted: a refusal is reported as a test failure with its reason, and
// null is returned, so callers assert on the result. Tests that expect a refusal call
// PlayerPrefsDataObject::Parse directly.
std::unique_ptr<PlayerPrefsDataObject> Parse(const std::string& json) {
  std::string error;
  auto record = PlayerPrefsDataObject::Parse(json, error);
  if (!record) ADD_FAILURE() << error;
  return record;
}

TEST(SaveRecordTest, KeysAreWrittenInDeclarationOrderWithoutTheLookupTables) {
  PlayerPrefsDataObject record;
  // With a null entry FindOrAdd makes a default one under the hash and returns it, so the result
  // can be used at once.
  record.EntityDataList.FindOrAdd("gate", nullptr)->State = UnlockState::Open;
  record.PlayerPosition = {1.5f, 0.1f, -2.0f};
  // ordered_json keeps the keys as they stand in the text. Plain json sorts them by name and would
  // hide a wrong order.
  const auto json = nlohmann::ordered_json::parse(engine::JsonRecord::Write(record));

  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"SaveVersion",
                                            "TutorialLevel",
                                            "TutorialStage",
                                            "CurrentLevel",
                                            "CurrentLevelId",
                                            "FirstIslandEventSend",
                                            "StartLevelSended",
                                            "EndLevelSended",
                                            "CrystalInvestCount",
                                            "CrystalCollectCount",
                                            "PlayerInventorySize",
                                            "SendedTutorialAnalyticMessageList",
                                            "Resources",
                                            "EntityDataList",
                                            "ResourceChangeProgressList",
                                            "CellUnlockProgressInfoList",
                                            "ExchangeEntityDataList",
                                            "TrashCleanProcessEntityDataList",
                                            "UnlockEntityDataList",
                                            "QuestInvestResourceEntityDataList",
                                            "UpgradableEntityDataList",
                                            "EquipmentList",
                                            "StoredResourceList",
                                            "PlayerPosition",
                                            "IslandProgressionList"}));
  // Enum values are written as numbers, Open as 2, so renumbering the enum would change the
  // meaning of existing files.
  EXPECT_EQ(json["EntityDataList"][0].dump(), R"({"Hash":"gate","State":2})");
  // The float 0.1f has to be written as 0.1, not widened to a double first, which would give
  // 0.10000000149011612.
  EXPECT_EQ(json["PlayerPosition"].dump(), R"({"x":1.5,"y":0.1,"z":-2.0})");
}

TEST(SaveRecordTest, EmptyObjectGivesANewRecordAndUnknownKeysAreIgnored) {
  PlayerPrefsDataObject fresh;
  const auto parsed = Parse(R"({"SomethingNewer": [1, 2], "Extra": {"x": 1}})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(engine::JsonRecord::Write(*parsed), engine::JsonRecord::Write(fresh));
  EXPECT_EQ(parsed->CurrentLevel, 1);
}

TEST(SaveRecordTest, WrittenRecordReadsBackWithSharedTables) {
  PlayerPrefsDataObject record;
  record.CurrentLevel = 4;
  record.Resources.push_back(std::make_shared<PlayerResourceType>(ResourceType::WOOD, 7));
  // The WOOD entry of 7 now goes into this list, and below into the cell's list too. Each list is
  // written out in full and has to read back by itself.
  record.UnlockEntityDataList.FindOrAdd("plot", nullptr)->RemainingInvestList = record.Resources;
  record.QuestInvestResourceEntityDataList
      .FindOrAdd("quest",
                 std::make_shared<QuestInvestResourceEntityDataType>("", ResourceAmountList{}, 3))
      ->DisposableCompleteList = {1, 2};
  record.StoredResourceList.FindOrAdd("shed", nullptr)->ResourceList = {ResourceType::TRASH,
                                                                        ResourceType::GLASS};
  record.CellUnlockProgressInfoList.push_back({5, record.Resources});
  // The byte 0xFF cannot occur in valid UTF-8.
  record.SendedTutorialAnalyticMessageList = {"bad \xff text"};
  const std::string text = engine::JsonRecord::Write(record);

  const auto back = Parse(text);
  ASSERT_TRUE(back);
  // Compares pointers: the lookup and the list must share one object. With separate copies, a
  // change made through Find would not be in the list that is saved.
  EXPECT_EQ(back->UnlockEntityDataList.Find("plot"), back->UnlockEntityDataList[0]);
  EXPECT_EQ(back->StoredResourceList.Find("shed")->ResourceList,
            record.StoredResourceList[0]->ResourceList);
  EXPECT_EQ(back->QuestInvestResourceEntityDataList.Find("quest")->LocalQuestId, 3);
  EXPECT_EQ(back->QuestInvestResourceEntityDataList[0]->DisposableCompleteList,
            (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(back->CellUnlockProgressInfoList[0].RemainingResources[0]->Count, 7);
  // Bad UTF-8 does not stop a save; it comes back as the replacement character.
  EXPECT_EQ(back->SendedTutorialAnalyticMessageList[0], "bad \xEF\xBF\xBD text");
  // Writing again gives the same text, even for the repaired string, because the first write
  // already contained the replacement character.
  EXPECT_EQ(engine::JsonRecord::Write(*back), text);
}

TEST(SaveRecordTest, RepeatedHashFailsExceptInTheTrashCleanListWhereTheFirstWins) {
  // The repeat is not next to its first use, so a check of neighbours alone would miss it.
  // Positions in the error count from 0: entry 2 repeats entry 0.
  const std::string twice = R"([{"Hash": "a"}, {"Hash": "b"}, {"Hash": "a"}])";
  for (const char* list :
       {"EntityDataList", "ExchangeEntityDataList", "UnlockEntityDataList",
        "QuestInvestResourceEntityDataList", "UpgradableEntityDataList", "StoredResourceList"}) {
    std::string error;
    EXPECT_FALSE(
        PlayerPrefsDataObject::Parse("{\"" + std::string(list) + "\": " + twice + "}", error))
        << list;
    EXPECT_EQ(error, std::string(list) + ": entry 2 repeats the hash of entry 0");
  }
  std::string error;
  // Equipment has no hash; its type is the key, so a second entry of type 2 is refused even though
  // the levels differ.
  EXPECT_FALSE(PlayerPrefsDataObject::Parse(
      R"({"EquipmentList": [{"Type": 2, "Level": 1}, {"Type": 2, "Level": 3}]})", error));

  const std::string trashText = R"({"TrashCleanProcessEntityDataList": [
      {"Hash": "a", "HittedCount": 1}, {"Hash": "a", "HittedCount": 2}]})";
  const auto trash = Parse(trashText);
  ASSERT_TRUE(trash);
  ASSERT_EQ(trash->TrashCleanProcessEntityDataList.size(), 2u);
  EXPECT_EQ(trash->TrashCleanProcessEntityDataList.Find("a"),
            trash->TrashCleanProcessEntityDataList[0]);
  // Asking for a repeated hash returns the first entry, with count 1, and adds none.
  EXPECT_EQ(trash->TrashCleanProcessEntityDataList.FindOrAdd("a", nullptr)->HittedCount, 1);
  EXPECT_EQ(trash->TrashCleanProcessEntityDataList.size(), 2u) << "a run adds nothing more";
  // Both entries are written back, so loading and saving does not quietly drop the repeat.
  EXPECT_EQ(
      nlohmann::json::parse(engine::JsonRecord::Write(*trash))["TrashCleanProcessEntityDataList"],
      nlohmann::json::parse(trashText)["TrashCleanProcessEntityDataList"]);
}

TEST(SaveRecordTest, MalformedTextIsRefused) {
  // One fault per text, and each must refuse the whole record instead of falling back to a
  // default. 4294967296 is 2^32, which would become 0 if cut to 32 bits, and 1e400 is beyond the
  // range of a double. The bare 5 between two good entries must not be skipped. In the bad text,
  // 0xC3 opens a two-byte character but 0x28 cannot continue it: reading refuses bad UTF-8, while
  // writing repairs it.
  const char* cases[] = {
      "",
      "[]",
      R"({"CurrentLevel": 4294967296})",
      R"({"CurrentLevel": 1e400})",
      R"({"CurrentLevel": "4"})",
      R"({"EntityDataList": {"Hash": "a"}})",
      R"({"EntityDataList": [{"Hash": "a"}, 5, {"Hash": "b"}]})",
      R"({"Resources": [{"Type": 99, "Count": 1}]})",
      R"({"PlayerPosition": {"x": "far"}})",
      "{\"SendedTutorialAnalyticMessageList\": [\"\xc3\x28\"]}",
      R"({"CurrentLevel": 1,})",
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(PlayerPrefsDataObject::Parse(text, error)) << text;
    // A refusal without a reason would leave the log line with nothing to say.
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
