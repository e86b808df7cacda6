// The bot finishes the chain from each hostile save that a repair makes playable again: the
// repaired value is one the game can be finished from, not merely one that does not crash.
#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "app/bot/Autoplay.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/ProgressCipher.h"
#include "flow/FlowScene.h"

namespace {

struct HostileSave {
  const char* name;
  const char* patch;             // merged over a new game's file
  const char* line;              // the line that says what was repaired
  bool movedToTheStart = false;  // the character starts at the shore's start point
};

class HostileSaveAutoplayTest : public FlowScene,
                                public ::testing::WithParamInterface<HostileSave> {
 protected:
  // Half an hour of game time, as the new game's autoplay test allows.
  static constexpr int kFrameLimit = 60 * 60 * 30;

  HostileSaveAutoplayTest() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~HostileSaveAutoplayTest() override { engine::Time::SetWallClock(nullptr); }

  // A new game's file, as the game writes it, with the patch merged over it.
  static void WriteHostileSave(const char* patch) {
    DataManager::Init();
    nlohmann::json file =
        nlohmann::json::parse(engine::JsonRecord::Write(*DataManager::PlayerData()));
    file.merge_patch(nlohmann::json::parse(patch));
    std::string error;
    const auto text =
        engine::ProgressCipher::Encipher(file.dump(), engine::CipherSettings::Current(), error);
    ASSERT_TRUE(text) << error;
    std::ofstream(DataManager::PlayerPrefsPath(), std::ios::binary) << *text;
    DataManager::ResetForTests();
  }
};

TEST_P(HostileSaveAutoplayTest, TheBotFinishesTheChain) {
  WriteHostileSave(GetParam().patch);
  LoadIsland("Archipelago");
  if (GetParam().movedToTheStart) {
    const glm::vec3 at = Find("Player")->GetTransform().Position();
    EXPECT_LT(glm::length(glm::vec2(at.x + 3.0f, at.z + 2.0f)), 0.5f) << at.x << ", " << at.z;
  }
  Autoplay& bot = Scene().CreateObject("Autoplay").AddComponent<Autoplay>();
  StepUntil([&] { return bot.ChainComplete() || bot.GaveUp(); }, kFrameLimit);
  EXPECT_TRUE(bot.ChainComplete()) << bot.Summary() << bot.WhereStuck();
  EXPECT_TRUE(Log().Contains(GetParam().line)) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, HostileSaveAutoplayTest,
    ::testing::Values(
        HostileSave{"AxeMissing",
                    R"({"EquipmentList": [{"Type": 1, "Level": 1}, {"Type": 4, "Level": 0}]})",
                    "Saved EquipmentList has no Axe entry"},
        HostileSave{"AxeBelowZero", R"({"EquipmentList": [{"Type": 2, "Level": -1}]})",
                    "Saved Axe level -1 is below the default"},
        HostileSave{"PickAtTheTopOfTheRange",
                    R"({"EquipmentList": [{"Type": 4, "Level": 2147483647}]})",
                    "Saved Pick level 2147483647 is above the highest upgrade"},
        HostileSave{"InventoryNegative", R"({"PlayerInventorySize": -5})",
                    "Saved PlayerInventorySize -5 is negative"},
        HostileSave{"HutStateBeyond32Bits",
                    R"({"EntityDataList": [{"Hash": "shore-hut", "State": 99999999999}]})",
                    "Saved record \"shore-hut\" of HutPlot: state 99999999999"},
        HostileSave{"CoinsNegative", R"({"Resources": [{"Type": 1, "Count": -50}]})",
                    "Saved Resources count -50 of CURRENCY is negative"},
        HostileSave{"PositionFarOff", R"({"PlayerPosition": {"x": 100000, "y": 0, "z": 0}})",
                    "is off every island; the character starts on Shore", true},
        HostileSave{"PositionBelowTheGround", R"({"PlayerPosition": {"x": 1, "y": -500, "z": 1}})",
                    "is off every island; the character starts on Shore", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
