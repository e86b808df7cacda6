/*
 * Exercises a list of saved records that can also be looked up by hash. One test drives the list
 * directly, one fills it from JSON through a small holder, and one sends a whole progress file
 * through parse and write. Records are shared pointers, so the equality checks compare identity: a
 * lookup has to give back the very object the list holds, not an equal copy.
 */
#include <gtest/gtest.h>

#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/assets/JsonRecord.h"

namespace {

using Storages = SavedRecordList<StorageDataType>;

// A record holding one list, as the progress record holds seven.
struct Holder {
  // Reached only through Fields, whose key string has to match the key in the JSON text the tests
  // read.
  Storages StoredResourceList;
  void Fields(engine::FieldVisitor& v) { v.Field("StoredResourceList", StoredResourceList); }
};

// Walks the list itself rather than its lookup, so a comparison checks the stored order and would
// also show a record added twice.
std::vector<std::string> Hashes(const Storages& list) {
  std::vector<std::string> hashes;
  for (const auto& record : list) hashes.push_back(record->Hash);
  return hashes;
}

TEST(SavedRecordListTest, FindOrAddStampsTheSceneDefaultOnceAndHandsItBackAfter) {
  Storages list;
  auto sceneDefault = std::make_shared<StorageDataType>();
  sceneDefault->ResourceList = {ResourceType::WOOD};

  // The list takes the caller's object as the record and writes the hash into it, so the default's
  // resources become the saved state without copying.
  EXPECT_EQ(list.FindOrAdd("shed", sceneDefault), sceneDefault);
  EXPECT_EQ(sceneDefault->Hash, "shed");
  EXPECT_EQ(sceneDefault->ResourceList, std::vector<ResourceType>{ResourceType::WOOD});

  // A second object of the same hash works on the same record; its own default stays its own.
  auto another = std::make_shared<StorageDataType>();
  EXPECT_EQ(list.FindOrAdd("shed", another), sceneDefault);
  EXPECT_EQ(another->Hash, "");

  // With no default to adopt, the list makes a record itself and stamps it the same way.
  const auto made = list.FindOrAdd("pile", nullptr);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Hash, "pile");
  EXPECT_EQ(list.Find("pile"), made);
  // Find only looks: an unknown hash gives null and adds nothing, which the two hashes compared
  // next confirm.
  EXPECT_EQ(list.Find("barn"), nullptr);
  EXPECT_EQ(Hashes(list), (std::vector<std::string>{"shed", "pile"}));

  // An object without a hash keeps its own record, never saved.
  auto unnamed = std::make_shared<StorageDataType>();
  EXPECT_EQ(list.FindOrAdd("", unnamed), unnamed);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list.Find(""), nullptr);

  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.Find("shed"), nullptr);
  // The test still owns sceneDefault, and it still carries the hash "shed". Getting a different
  // object shows that Clear dropped the lookup entry as well as the element; a stale entry would
  // return the old record here.
  EXPECT_NE(list.FindOrAdd("shed", nullptr), sceneDefault);
}

TEST(SavedRecordListTest, ReadingTheListReplacesTheIndexWithOneOverTheRecordsRead) {
  Holder holder;
  // Gives the lookup an entry that the read has to discard.
  holder.StoredResourceList.FindOrAdd("old", nullptr);
  std::string error;
  ASSERT_TRUE(engine::JsonRecord::Read(R"({"StoredResourceList": [
      {"Hash": "a", "ResourceList": [3]}, {"Hash": "b", "ResourceList": [4, 4]}]})",
                                       holder, error))
      << error;
  Storages& list = holder.StoredResourceList;

  EXPECT_EQ(list.Find("old"), nullptr);
  EXPECT_EQ(list.Find("b"), list[1]);
  // A record that came from the text counts as present, so this returns element 0 and adds no
  // second "a".
  EXPECT_EQ(list.FindOrAdd("a", nullptr), list[0]);
  EXPECT_EQ(list[0]->ResourceList, std::vector<ResourceType>{ResourceType::WOOD});
  // New records go behind those read, giving a, b, c.
  list.FindOrAdd("c", nullptr);
  EXPECT_EQ(Hashes(list), (std::vector<std::string>{"a", "b", "c"}));

  // A text without the key leaves the list and its index as they were.
  ASSERT_TRUE(engine::JsonRecord::Read("{}", holder, error)) << error;
  EXPECT_EQ(list.Find("c"), list[2]);
}

// A progress file as the game writes it, with a record in every saved list: read and written
// again, not a byte changes.
TEST(SavedRecordListTest, ASavedFileReadsAndWritesBackUnchanged) {
  // The final comparison is on exact text, so the indent of four spaces, the key order, the [] of
  // empty lists and the 0.0 of a whole float all matter, as does the lack of a newline at either
  // end. The two "pile" entries share a hash on purpose: both must survive, so reading may not
  // merge records with equal hashes.
  const std::string file = R"({
    "SaveVersion": 1,
    "TutorialLevel": 1,
    "TutorialStage": 3,
    "CurrentLevel": 2,
    "CurrentLevelId": 0,
    "FirstIslandEventSend": true,
    "StartLevelSended": [
        1
    ],
    "EndLevelSended": [],
    "CrystalInvestCount": 0,
    "CrystalCollectCount": 0,
    "PlayerInventorySize": 6,
    "SendedTutorialAnalyticMessageList": [],
    "Resources": [
        {
            "Type": 1,
            "Count": 25
        }
    ],
    "EntityDataList": [
        {
            "Hash": "gate-1",
            "State": 2
        },
        {
            "Hash": "gate-2",
            "State": 1
        }
    ],
    "ResourceChangeProgressList": [],
    "CellUnlockProgressInfoList": [],
    "ExchangeEntityDataList": [
        {
            "Hash": "press",
            "RemainingCountForExchange": 2
        }
    ],
    "TrashCleanProcessEntityDataList": [
        {
            "Hash": "pile",
            "HittedCount": 0
        },
        {
            "Hash": "pile",
            "HittedCount": 4
        }
    ],
    "UnlockEntityDataList": [
        {
            "Hash": "plot",
            "RemainingInvestList": [
                {
                    "Type": 3,
                    "Count": 7
                }
            ]
        }
    ],
    "QuestInvestResourceEntityDataList": [
        {
            "Hash": "elder",
            "RemainingInvestList": [],
            "LocalQuestId": 1,
            "DisposableCompleteList": [
                0
            ]
        }
    ],
    "UpgradableEntityDataList": [
        {
            "Hash": "dock",
            "CurrentUpgradeStateIndex": 1
        }
    ],
    "EquipmentList": [
        {
            "Type": 2,
            "Level": 1
        }
    ],
    "StoredResourceList": [
        {
            "Hash": "shed",
            "ResourceList": [
                10,
                10
            ]
        }
    ],
    "PlayerPosition": {
        "x": 1.5,
        "y": 0.0,
        "z": -3.25
    },
    "IslandProgressionList": [
        {
            "Hash": "IslandProgression",
            "CurrentIslandIndex": 1,
            "RemainingProgressionList": [
                2,
                2
            ]
        }
    ]
})";
  std::string error;
  const auto record = PlayerPrefsDataObject::Parse(file, error);
  ASSERT_TRUE(record) << error;
  // Lookups work straight after parsing, with no separate indexing step. The second gate is used
  // because its state, 1, differs from the 2 of the first, so returning the wrong record would
  // fail.
  EXPECT_EQ(record->EntityDataList.Find("gate-2")->State, UnlockState::Unlocked);
  EXPECT_EQ(record->StoredResourceList.Find("shed")->ResourceList.size(), 2u);
  EXPECT_EQ(engine::JsonRecord::Write(*record), file);
}

}  // namespace
