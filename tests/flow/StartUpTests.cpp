#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "flow/FlowScene.h"
#include "flow/FlowTimeline.h"

namespace {

using Analytics = FlowProbe::Analytics;

class StartUpTest : public FlowScene {};

TEST_F(StartUpTest, TheFirstFrameShowsTheTitleWithTheGameScreenAndCurtainBuilt) {
  Start();
  Step(1);
  for (const char* shown : {"GameScreen", "TitleScreen", "Curtain"})
    EXPECT_TRUE(Shown(shown)) << shown;
  for (const char* hidden : {"MainScreen", "HUDScreen", "EndScreen", "FailScreen"}) {
    ASSERT_NE(Find(hidden), nullptr) << hidden << " is part of the game screen";
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_EQ(Find("GameScreen")->Parent(), Find("UserInterface"));
  EXPECT_TRUE(GameManager::GamePause);
  EXPECT_EQ(engine::Application::Current().TargetFrameRate(), 60);
  EXPECT_TRUE(engine::Application::Current().ScreenNeverSleeps());
}

// The tutorial's finger comes before the level, whose first steps it points at.
TEST_F(StartUpTest, TheFiveManagersAppearOnConsecutiveFramesUnderManagers) {
  Start();
  const std::vector<std::string> managers = {"InputManager", "TimerManager", "AnalyticsManager",
                                             "TutorialManager", "LevelManager"};
  std::map<std::string, int> appearedOnFrame;
  for (int frame = 1; frame <= 30; ++frame) {
    Step(1);
    for (const std::string& name : managers)
      if (Find(name) && !appearedOnFrame.count(name)) appearedOnFrame[name] = frame;
  }
  ASSERT_EQ(appearedOnFrame.size(), managers.size());
  for (size_t i = 1; i < managers.size(); ++i)
    EXPECT_EQ(appearedOnFrame[managers[i]], appearedOnFrame[managers[i - 1]] + 1) << managers[i];
  for (const std::string& name : managers)
    EXPECT_EQ(Find(name)->Parent(), Find("Managers")) << name;
}

// One step per frame from the frame the game manager starts on: data and ledger there, audio on
// the next, the tutorial on the one after, then each manager on a frame of its own, analytics,
// the ten stages and the switch.
TEST_F(StartUpTest, EachLoadingStepHasAFrameOfItsOwn) {
  FlowTimeline timeline;
  Start();
  Step(1);
  const int64_t started = engine::Time::FrameCount();
  EXPECT_NE(DataManager::PlayerData(), nullptr) << "the data store is ready on the first frame";
  Step(30);

  std::vector<FlowTimeline::Step> expected = {{"InputManager", 3},
                                              {"TimerManager", 4},
                                              {"AnalyticsManager", 5},
                                              {"TutorialManager", 6},
                                              {"LevelManager", 7}};
  for (int stage = 0; stage < 10; ++stage)
    expected.emplace_back("LoadingStage " + std::to_string(stage), 9 + stage);
  expected.emplace_back("switch", 19);
  EXPECT_EQ(timeline.From(started), expected);
}

namespace fs = std::filesystem;

struct BrokenData {
  const char* what;
  const char* broken;
  std::function<void(const fs::path&)> breakIt;
  // The file the error line names and what it says of it.
  const char* named;
  const char* reason;
};

class BrokenDataTest : public FlowScene, public ::testing::WithParamInterface<BrokenData> {};

// Base data that cannot be loaded ends the start: one line naming the file and the reason, and
// the application asked to quit with a failure, instead of a title screen that waits forever.
TEST_P(BrokenDataTest, StopsTheStartWithOneLineNamingTheFile) {
  const BrokenData& c = GetParam();
  const fs::path root = Folder() / "assets";
  fs::copy(SALTMERE_SOURCE_ASSETS, root, fs::copy_options::recursive);
  c.breakIt(root / c.broken);
  Assets().SetRoot(root);

  Start();
  Step(30);
  EXPECT_TRUE(engine::Application::Current().QuitRequested());
  EXPECT_NE(engine::Application::Current().ExitCode(), 0);
  ASSERT_EQ(Log().lines.size(), 1u) << Log().lines.back().text;
  const LogCapture::Line& line = Log().lines.front();
  EXPECT_EQ(line.level, engine::LogLevel::Error);
  EXPECT_EQ(
      line.text.rfind("The base data cannot be loaded: " + (root / c.named).string() + ": ", 0), 0u)
      << line.text;
  EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    StartUpTest, BrokenDataTest,
    ::testing::Values(
        BrokenData{"CutOffDataAsset", "data/Data.json",
                   [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
                   "data/Data.json", "malformed JSON"},
        BrokenData{"NoDataAsset", "data/Data.json", [](const fs::path& file) { fs::remove(file); },
                   "data/Data.json", "no such file"},
        BrokenData{"BrokenTextAsset", "text/data.json",
                   [](const fs::path& file) { std::ofstream(file) << "{"; }, "text/data.json",
                   "malformed JSON"},
        BrokenData{"RepeatedKeyInATable", "data/EnemyData.json",
                   [](const fs::path& file) {
                     std::ofstream(file) << R"({"EnemyList": [{"Id": 0}, {"Id": 0}]})";
                   },
                   "data/Data.json", "EnemyData: EnemyList lists the same key twice"}),
    [](const ::testing::TestParamInfo<BrokenData>& tested) {
      return std::string(tested.param.what);
    });

TEST_F(StartUpTest, LoadingReportsTenthsThenSwitchesToTheMainScreenBehindTheCurtain) {
  FlowProbe probe;
  Start();
  Step(kLoadedFrames);

  std::vector<float> tenths;
  for (int i = 0; i < 10; ++i) tenths.push_back(static_cast<float>(i) / 10.0f);
  tenths.push_back(1.0f);
  EXPECT_EQ(probe.progress, tenths);

  // What follows the last stage: the curtain closes, and only once it covers the screen does the
  // title give way to the main screen and the level hear that loading is over.
  const std::vector<std::string> tail = {"trigger Preload", "hide UITitleScreen",
                                         "show UIMainScreen", "LoadingComplete"};
  ASSERT_GE(probe.screens.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(probe.screens.end() - 4, probe.screens.end()), tail);
  EXPECT_TRUE(Shown("MainScreen"));
  EXPECT_FALSE(Shown("TitleScreen"));
  EXPECT_EQ(probe.analytics, (std::vector<Analytics>{{AnalyticsType::StartLevel, 1, {}, {}}}));
  EXPECT_TRUE(Log().Contains("Anal type: StartLevel, params: LevelNumber: 1"));
  EXPECT_TRUE(engine::Analytics::Current().IsInitialized());
  EXPECT_TRUE(GameManager::GamePause) << "only a pause message or continuing clears it";
}

TEST_F(StartUpTest, TheLevelReportsItsStartOneAndAHalfGameSecondsAfterTheSwitchBegins) {
  FlowProbe probe;
  Start();
  while (probe.progress.size() < 11 && engine::Time::FrameCount() < kLoadedFrames) Step(1);
  Step(85);
  EXPECT_TRUE(probe.analytics.empty()) << "still inside the 1.5 s";
  Step(10);
  EXPECT_EQ(probe.analytics.size(), 1u);
}

TEST_F(StartUpTest, TheWaitBeforeTheStartReportCountsGameTimeOnly) {
  FlowProbe probe;
  Start();
  while (probe.progress.size() < 11 && engine::Time::FrameCount() < kLoadedFrames) Step(1);
  engine::Time::SetTimeScale(0.0f);
  Step(300);
  EXPECT_TRUE(probe.analytics.empty());
  engine::Time::SetTimeScale(1.0f);
  Step(95);
  EXPECT_EQ(probe.analytics.size(), 1u);
}

TEST_F(StartUpTest, TheSavedTutorialCounterPicksTheLevelTemplate) {
  struct Case {
    int32_t tutorialLevel;
    const char* level;
    const char* notLevel;
  };
  // The game names one level for both; two here, to tell which one was taken.
  for (const Case& c : {Case{0, "Playground", "Archipelago"}, Case{1, "Archipelago", "Playground"},
                        Case{3, "Archipelago", "Playground"}}) {
    SCOPED_TRACE(c.tutorialLevel);
    SaveProgress(c.tutorialLevel, 1);
    engine::SceneObject& root = Start();
    Step(1);
    PlayLevels("Playground", "Archipelago");
    Step(39);
    const engine::SceneObject* level = Find(c.level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Find(c.notLevel), nullptr);
    EXPECT_EQ(level->Parent(), nullptr) << "levels stand at the scene root";
    EXPECT_EQ(Scene().FindObjectOfType<LevelManager>()->Creator()->LevelGameobject(), level);
    Scene().Destroy(root);
    Scene().Destroy(*Find(c.level));
    Step(1);
    ResetStaticServices();
  }
}

}  // namespace
