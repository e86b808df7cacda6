#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "flow/FlowScene.h"
#include "flow/FlowTimeline.h"
#include "support/BusRecorder.h"

namespace {

using Analytics = FlowProbe::Analytics;
using Events = GEMP::Events;
constexpr int kRestartFrames = 60;

// Sends one event from inside the next frame, as a button or a trigger would.
class SendDuringNextUpdate : public virtual IUpdate {
 public:
  explicit SendDuringNextUpdate(Events event) : event_(event) {
    GEMP::AddAllInterfaceListeners(this);
  }
  ~SendDuringNextUpdate() override { GEMP::RemoveAllInterfaceListeners(this); }
  SendDuringNextUpdate(const SendDuringNextUpdate&) = delete;
  SendDuringNextUpdate& operator=(const SendDuringNextUpdate&) = delete;

  void I_Update(Payload*) override {
    if (sentOnFrame_ >= 0) return;
    sentOnFrame_ = engine::Time::FrameCount();
    GEMP::Emit(event_);
  }
  int64_t SentOnFrame() const { return sentOnFrame_; }

 private:
  Events event_;
  int64_t sentOnFrame_ = -1;
};

class RestartTest : public FlowScene {
 protected:
  // A fresh probe each time: resetting the static services empties the bus.
  FlowProbe& Loaded() {
    probe.emplace();
    Start();
    Step(kLoadedFrames);
    probe->Clear();
    return *probe;
  }
  static int32_t Currency(bool transaction) {
    return ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, transaction);
  }
  static int32_t CurrentLevel() { return DataManager::PlayerData()->CurrentLevel; }

  std::optional<FlowProbe> probe;
};

TEST_F(RestartTest, CompletionShowsTheEndScreenAndReportsTheLevelsEarnings) {
  Loaded();
  const int32_t kept = Currency(false);
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 5, true);
  GEMP::Emit(PlayerCompleteLevel_Message(0, 0, false));
  Step(40);
  EXPECT_TRUE(Shown("EndScreen"));
  EXPECT_FALSE(Shown("MainScreen"));
  EXPECT_EQ(probe->analytics,
            (std::vector<Analytics>{{AnalyticsType::CompleteLevel, 1, kept + 5, 5}}));
  EXPECT_EQ(Currency(true), 5) << "the earnings wait for the restart to commit them";
}

// Completing advances the level and keeps what the level earned; failing keeps the level and
// throws the earnings away. On the tutorial island a failure restarts at once.
TEST_F(RestartTest, RestartAfterCompletionCommitsAfterFailureDiscards) {
  struct Case {
    const char* what;
    bool fail;
    int32_t level;
    int32_t currencyGain;
  };
  for (const Case& c : {Case{"completion", false, 2, 5}, Case{"failure", true, 1, 0}}) {
    SCOPED_TRACE(c.what);
    Loaded();
    const int32_t kept = Currency(false);
    const engine::SceneObject* level = Find("Archipelago");
    ResourceManager::AddResourceByType(ResourceType::CURRENCY, 5, true);
    if (c.fail) {
      GEMP::Emit(PlayerFail_Message(0));
    } else {
      GEMP::Emit(PlayerCompleteLevel_Message(0, 0, false));
      Step(40);
      probe->Clear();
      GEMP::Emit(Events::RestartGame);
    }
    Step(kRestartFrames);

    EXPECT_EQ(CurrentLevel(), c.level);
    EXPECT_EQ(Currency(false), kept + c.currencyGain);
    EXPECT_EQ(Currency(true), 0);
    EXPECT_FALSE(Scene().FindObjectOfType<GameManager>()->PlayerFailed());
    EXPECT_EQ(Find("Archipelago"), level) << "a restart keeps the level object";
    EXPECT_TRUE(Shown("MainScreen"));
    EXPECT_FALSE(Shown("TitleScreen"));
    std::vector<float> tenths;
    for (int i = 0; i < 10; ++i) tenths.push_back(static_cast<float>(i) / 10.0f);
    EXPECT_EQ(probe->progress, tenths) << "a restart sends no final 1.0";
    ASSERT_FALSE(probe->analytics.empty());
    EXPECT_EQ(probe->analytics.back(), (Analytics{AnalyticsType::StartLevel, c.level, {}, {}}));

    Scene().Destroy(*Find("StartScene"));
    Scene().Destroy(*Find("Archipelago"));
    Step(1);
    ResetStaticServices();
  }
}

// The restart's own switch back is asked for before the first curtain has covered the screen,
// so both switches run together under it.
TEST_F(RestartTest, RestartGoesThroughTheTitleUnderTheCurtain) {
  Loaded();
  GEMP::Emit(Events::RestartGame);
  EXPECT_TRUE(GameManager::GamePause);
  EXPECT_EQ(probe->screens, std::vector<std::string>{"trigger Preload"});
  Step(kRestartFrames);
  EXPECT_EQ(probe->screens,
            (std::vector<std::string>{"trigger Preload", "trigger Preload", "hide UIMainScreen",
                                      "show UITitleScreen", "hide UITitleScreen",
                                      "show UIMainScreen", "LoadingComplete"}));
}

// The title switch on the frame the restart was asked for, GlobalDestroy on the next, the ledger
// on the one after, the ten stages a frame each, one frame more after the last stage's own, then
// the switch back and the start report.
TEST_F(RestartTest, ARestartAskedForInsideAFrameTakesOneStepPerFrame) {
  Loaded();
  FlowTimeline timeline;
  SendDuringNextUpdate restart(Events::RestartGame);
  Step(kRestartFrames);
  ASSERT_GE(restart.SentOnFrame(), 0);

  std::vector<FlowTimeline::Step> expected = {{"switch", 0}, {"GlobalDestroy", 1}};
  for (int stage = 0; stage < 10; ++stage)
    expected.emplace_back("RestartStage " + std::to_string(stage), 3 + stage);
  expected.emplace_back("switch", 14);
  expected.emplace_back("AnalyticsSend", 14);
  EXPECT_EQ(timeline.From(restart.SentOnFrame()), expected);
}

TEST_F(RestartTest, ContinuingWithoutAFailureAndPauseMessages) {
  Loaded();
  BusRecorder bus;
  GEMP::Emit(Events::ContinueGameAfterFail);
  EXPECT_EQ(bus.Events(), std::vector<Events>{Events::ContinueGameAfterFail});
  EXPECT_TRUE(GameManager::GamePause);

  GEMP::Emit(GamePause_Message(false));
  EXPECT_FALSE(GameManager::GamePause);
  GEMP::Emit(Events::GamePause);
  EXPECT_FALSE(GameManager::GamePause) << "a pause event without its record changes nothing";
  GEMP::Emit(GamePause_Message(true));
  EXPECT_TRUE(GameManager::GamePause);
}

}  // namespace
