// Saved values edited into ones the game cannot work with: each costs its record that value,
// put to the nearest one the game can be finished from, with one line naming the record; the
// rest of the file loads as it was.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Manager/DataTestEnvironment.h"
#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/platform/ProgressCipher.h"

namespace {

using RT = ResourceType;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A missing entry gives -999, which no case expects, so it shows as a failed comparison and the
// end iterator is not dereferenced.
int64_t EquipmentLevel(EquipmentType type) {
  const auto& table = DataManager::PlayerData()->Equipments;
  const auto found = table.find(type);
  return found == table.end() ? -999 : found->second->Level;
}

int64_t EcoPoints() {
  return ResourceManager::GetResourceCountByType(RT::ECO_POINT, false);
}

// One edited value and what must become of it. The results are 64 bits wide, so a count or state
// outside the 32-bit range would be compared as it is and not cut to fit.
struct HostileValue {
  const char* name;
  const char* patch;  // merged over a file of this version
  const char* line;   // the one line that says what was repaired; "" when none is due
  // Runs after the load and returns the value the game now works with. It may act first, as the
  // reward case does, or be what triggers the repair, as in the state case.
  std::function<int64_t()> repaired;
  int64_t expected;
};

std::vector<HostileValue> Cases() {
  return {
      {"a state beyond 32 bits", R"({"EntityDataList": [{"Hash": "gate", "State": 99999999999}]})",
       "Saved record \"gate\" of Gate: state 99999999999 is not Locked, Unlocked or Open; taken "
       "as the scene's Unlocked",
       [] {
         // A record's state is judged when it is bound, since the fallback is the scene's own
         // state, given here as Unlocked. The warning names Gate, which is known only from this
         // call.
         const auto bound =
             SavedState::Bind(&DataManager::PlayerData()->EntityDataList, "gate",
                              std::make_shared<EntityDataType>("", UnlockState::Unlocked), "Gate");
         return static_cast<int64_t>(bound->State);
       },
       static_cast<int64_t>(UnlockState::Unlocked)},
      {"a negative inventory size", R"({"PlayerInventorySize": -3})",
       "Saved PlayerInventorySize -3 is negative; taken as 0",
       [] { return int64_t{DataManager::PlayerData()->PlayerInventorySize}; }, 0},
      {"no axe entry", R"({"EquipmentList": [{"Type": 1, "Level": 1}, {"Type": 4, "Level": 0}]})",
       "Saved EquipmentList has no Axe entry; it starts at the default level 1",
       [] { return EquipmentLevel(EquipmentType::Axe); }, 1},
      {"an axe at -1", R"({"EquipmentList": [{"Type": 1, "Level": 1}, {"Type": 2, "Level": -1}]})",
       "Saved Axe level -1 is below the default; taken as 1",
       [] { return EquipmentLevel(EquipmentType::Axe); }, 1},
      {"a negative coin count", R"({"Resources": [{"Type": 7, "Count": -40}]})",
       "Saved Resources count -40 of ECO_POINT is negative; taken as 0", EcoPoints, 0},
      {"eco points at the top of the range, then a reward",
       R"({"Resources": [{"Type": 7, "Count": 2147483647}]})", "",
       [] {
         // The count is already 2147483647, so adding 5 in 32 bits would overflow; the ledger has
         // to stay at the top.
         ResourceManager::AddResourceByType(RT::ECO_POINT, 5, false);
         return EcoPoints();
       },
       kMax},
  };
}

// Counts lines, not occurrences: a line that holds the fragment twice still adds 1.
size_t LinesWith(const LogCapture& log, const std::string& fragment) {
  size_t count = 0;
  for (const LogCapture::Line& line : log.lines)
    count += line.text.find(fragment) != std::string::npos;
  return count;
}

std::string Encipher(const std::string& json) {
  std::string error;
  return engine::ProgressCipher::Encipher(json, engine::CipherSettings::Current(), error)
      .value_or("");
}

TEST(HostileSaveValueTest, EachValueIsRepairedWithOneLineAndTheRestOfTheFileLoads) {
  for (const HostileValue& c : Cases()) {
    SCOPED_TRACE(c.name);
    DataTestEnvironment env;
    nlohmann::json file = {{"SaveVersion", PlayerPrefsDataObject::kSaveVersion},
                           {"CurrentLevel", 2}};
    // A merge patch adds or replaces whole members, arrays included, so an EquipmentList in a
    // patch is the complete list in the file. CurrentLevel is in no patch and keeps its 2, which
    // shows that the rest of the file was read.
    file.merge_patch(nlohmann::json::parse(c.patch));
    DataTestEnvironment::WriteFile(env.ProgressFile(), Encipher(file.dump()));

    ASSERT_TRUE(DataManager::Init());
    // Follows the load because the ECO_POINT cases ask ResourceManager for the count that was
    // saved.
    ResourceManager::Init();
    EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, 2) << "the rest of the file is kept";
    // Must run before the log is searched, as the state case logs its line only while binding
    // inside this call.
    EXPECT_EQ(c.repaired(), c.expected);
    const std::string line = c.line;
    if (!line.empty()) {
      EXPECT_EQ(LinesWith(env.Log(), line), 1u) << line;
    }
    // A bad value may cost only itself, so the log must not say that the file as a whole was
    // refused.
    for (const LogCapture::Line& logged : env.Log().lines)
      EXPECT_EQ(logged.text.find("Cannot read the progress file"), std::string::npos)
          << logged.text;
    DataTestEnvironment::Reset();
  }
}

// The ledger never wraps round nor goes below 0, however it is changed.
TEST(HostileSaveValueTest, LedgerCountsSaturate) {
  DataTestEnvironment env;
  ASSERT_TRUE(DataManager::Init());
  ResourceManager::AddResourceByType(RT::WOOD, kMax, false);
  // The true sum, 4294967294, does not fit into 32 bits and is held at the maximum.
  ResourceManager::AddResourceByType(RT::WOOD, kMax, false);
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::WOOD, false), kMax);
  // Spending a negative amount adds to the count. The smallest int32_t has no positive counterpart
  // in 32 bits, so simply negating it would overflow; the count has to stay at the maximum.
  ResourceManager::SpendResourceByType(RT::WOOD, std::numeric_limits<int32_t>::min(), true, false);
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::WOOD, false), kMax);
  // The other end of the range: a sum far below zero is held at 0.
  ResourceManager::AddResourceByType(RT::GLASS, std::numeric_limits<int32_t>::min(), true);
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::GLASS, true), 0);
}

}  // namespace
