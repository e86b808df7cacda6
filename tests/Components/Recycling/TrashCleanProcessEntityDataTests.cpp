#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Components/Recycling/TrashCleanProcessEntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kCleaning = R"({"name": "Beach", "components": [
    {"type": "EntityData", "id": "state", "fields": {"CurrentData": {"Hash": "beach"}}},
    {"type": "TrashCleanProcessEntityData",
     "fields": {"BaseEntityData": {"ref": "state"}, "Data": {"HittedCount": 2}}}]})";

class TrashCleanProcessEntityDataTest : public GameFixture {
 protected:
  // The hit counts the cleaning announced when it started.
  std::vector<int32_t> Start() {
    std::vector<int32_t> loads;
    auto& cleaning = *Load(kCleaning).GetComponent<TrashCleanProcessEntityData>();
    cleaning.OnLoad.Add([&](int32_t count) { loads.push_back(count); });
    Step();
    cleaning.OnLoad.Clear();
    return loads;
  }
};

// The first start lists the scene's count under the object's hash; after hits are saved, the
// next start of the game announces the saved count instead.
TEST_F(TrashCleanProcessEntityDataTest, TheFirstStartListsTheScenesCountTheNextAnnouncesTheSaved) {
  EXPECT_EQ(Start(), std::vector<int32_t>{2});
  auto record = DataManager::PlayerData()->TrashCleanProcessEntityDataList.Find("beach");
  ASSERT_TRUE(record);
  record->HittedCount = 5;
  ASSERT_TRUE(DataManager::SavePlayerPrefs());

  RestartProcess();
  ASSERT_TRUE(DataManager::Init());
  EXPECT_EQ(Start(), std::vector<int32_t>{5});
}

}  // namespace
