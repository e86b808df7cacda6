#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Components/Island/IslandChain.h"
#include "Scripts/Components/Resident/ResidentView.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

using Type = IslandChain::Type;
using Names = std::vector<std::string>;

class IslandChainTest : public GameFixture {
 protected:
  IslandChainTest() { engine::Analytics::Current().Initialize(); }

  // A new game's chain: where an earlier chain of the test stood is forgotten.
  engine::SceneObject& LoadChain(const std::vector<Names>& conditions) {
    if (PlayerPrefsDataObject* data = DataManager::PlayerData())
      data->IslandProgressionList.Clear();
    engine::SceneObject& level = Load(IslandChain::Level(conditions));
    Step();
    return level;
  }
  // Play starts: the level has loaded.
  void Play() {
    IslandChain::LoadingComplete();
    Step();
  }
  IslandProgression& Chain() const { return *Find("Level")->GetComponent<IslandProgression>(); }
  int32_t State(const std::string& animated) const {
    return Find(animated)->GetComponent<engine::Animator>()->GetInteger("State");
  }
  bool Standing(const std::string& blocker) const { return Find(blocker)->ActiveSelf(); }
  // Which of an island's blockers stand: closed, entry side, exit side.
  std::vector<bool> Blockers(int k) const {
    const std::string n = std::to_string(k);
    return {Standing("Closed" + n), Standing("Entry" + n), Standing("Exit" + n)};
  }
  Names Analytics() const { return AnalyticsFile::EventNames(Folder()); }
  int32_t EcoPoints() const {
    return ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false);
  }
  void Open(const std::string& plot) const {
    Find(plot)->GetComponent<EntityData>()->ChangeState(UnlockState::Open);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

// Two building reports and a trash report complete [built, built, trash] in any order; a third
// building report is not in the list any more and is dropped.
TEST_F(IslandChainTest, AConditionTakesEachListedReportOnceInAnyOrder) {
  const struct Case {
    const char* name;
    std::vector<Type> reports;
    size_t completingReport;  // 1-based; 0 = never completes
  } cases[] = {
      {"built, built, trash", {Type::ObjectBuilded, Type::ObjectBuilded, Type::TrashCollected}, 3},
      {"trash, built, built", {Type::TrashCollected, Type::ObjectBuilded, Type::ObjectBuilded}, 3},
      {"built, trash, built", {Type::ObjectBuilded, Type::TrashCollected, Type::ObjectBuilded}, 3},
      {"a third building is dropped",
       {Type::ObjectBuilded, Type::ObjectBuilded, Type::ObjectBuilded, Type::TrashCollected},
       4},
      {"unlisted kinds are ignored",
       {Type::TrashRecycled, Type::ComingSoon, Type::ObjectBuilded, Type::ObjectBuilded},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& level =
        LoadChain({{"ObjectBuilded", "ObjectBuilded", "TrashCollected"}, {"TrashCollected"}});
    size_t completedAt = 0;
    for (size_t i = 0; i < c.reports.size(); ++i) {
      IslandChain::Report(c.reports[i]);
      if (completedAt == 0 && Chain().CurrentIslandIndex() == 1) completedAt = i + 1;
    }
    EXPECT_EQ(completedAt, c.completingReport);
    Scene().Destroy(level);
    Step();
  }
}

// In play, a report for an island after the current one is lost. While the level loads, the
// replay of the saved states reports in the order its triggers start, so there such a report
// waits for its island.
TEST_F(IslandChainTest, AReportForALaterIslandIsLostInPlayAndKeptForItWhileLoading) {
  LoadChain({{"TrashCollected"}, {"ObjectBuilded"}, {"ObjectBuilded", "TrashCollected"}});
  Play();
  IslandChain::Report(Type::ObjectBuilded);  // island 2's, while island 1 is current
  IslandChain::Report(Type::TrashCollected);
  ASSERT_EQ(Chain().CurrentIslandIndex(), 1);
  EXPECT_EQ(Chain().Conditions()[1].Remaining(), std::vector<Type>{Type::ObjectBuilded});
  IslandChain::Report(Type::ObjectBuilded);
  EXPECT_EQ(Chain().CurrentIslandIndex(), 2);

  RestartProcess();
  LoadChain({{"TrashCollected"}, {"ObjectBuilded"}, {"ObjectBuilded", "TrashCollected"}});
  for (Type report : {Type::ObjectBuilded, Type::ObjectBuilded, Type::TrashCollected})
    IslandChain::Report(report);  // islands 2 and 3's before island 1's
  EXPECT_EQ(Chain().CurrentIslandIndex(), 2);
  EXPECT_EQ(Chain().Conditions()[2].Remaining(), std::vector<Type>{Type::TrashCollected})
      << "island 3 took the building report left over";
}

// Three finished islands stay behind the current one; completing the fourth takes the first
// and its bridge out of the scene.
TEST_F(IslandChainTest, CompletingTheFourthIslandRemovesTheFirstAndItsBridge) {
  LoadChain({{"TrashCollected"},
             {"TrashCollected"},
             {"TrashCollected"},
             {"TrashCollected"},
             {"TrashCollected"}});
  for (int k = 1; k <= 3; ++k) IslandChain::Report(Type::TrashCollected);
  Step();
  EXPECT_NE(Find("Island1"), nullptr);

  IslandChain::Report(Type::TrashCollected);
  Step();
  EXPECT_EQ(Find("Island1"), nullptr);
  EXPECT_EQ(Find("Bridge1"), nullptr);
  EXPECT_NE(Find("Island2"), nullptr);
  EXPECT_NE(Find("Bridge2"), nullptr);
  EXPECT_EQ(Chain().CurrentIslandIndex(), 4);
}

// During play the end runs step by step: exit open and eco points at once, residents cheer
// after 0.5 s, factories fold 0.5 s later, fireworks and ten taps 0.5 s after that, and one
// second on the next island's bridge shows, the island rising 0.2 s behind it.
TEST_F(IslandChainTest, TheEndOfAnIslandInPlayRunsItsStepsOnTheirDelays) {
  LoadChain({{"TrashCollected"}, {"TrashCollected"}});
  Play();
  engine::Haptics::Current().ClearPulses();
  const ResidentView& resident = *Find("Resident1")->GetComponent<ResidentView>();
  const engine::ParticleSystem& fireworks =
      *Find("Fireworks1")->GetComponent<engine::ParticleSystem>();

  IslandChain::Report(Type::TrashCollected);
  EXPECT_EQ(Blockers(1), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(EcoPoints(), 10);
  EXPECT_FALSE(resident.IsHappy());

  StepSeconds(0.55f);
  EXPECT_TRUE(resident.IsHappy());

  StepSeconds(0.5f);
  EXPECT_EQ(Find("Factory1")->GetComponentInChildren<engine::Animator>()->GetInteger("State"), 2);
  EXPECT_FALSE(fireworks.IsPlaying());

  StepSeconds(0.5f);
  EXPECT_TRUE(fireworks.IsPlaying());
  StepSeconds(0.3f);
  EXPECT_EQ(engine::Haptics::Current().Pulses().size(), 10u);
  EXPECT_EQ(State("Bridge2"), 0);

  StepSeconds(0.75f);
  EXPECT_EQ(State("Bridge2"), 1);
  EXPECT_EQ(State("Island2"), 0);
  EXPECT_EQ(Blockers(2), (std::vector<bool>{true, false, false}));
  StepSeconds(0.25f);
  EXPECT_EQ(State("Island2"), 1);
  EXPECT_EQ(Blockers(2), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Analytics(), (Names{"Level:1:Start", "Level:1:Complete", "Level:2:Start"}));
}

TEST_F(IslandChainTest, TheLastIslandEndsWithNoIslandAfterIt) {
  LoadChain({{"TrashCollected"}, {"ObjectBuilded"}});
  Play();
  IslandChain::Report(Type::TrashCollected);
  StepSeconds(4.0f);
  IslandChain::Report(Type::ObjectBuilded);
  StepSeconds(1.6f);

  EXPECT_TRUE(Find("Fireworks2")->GetComponent<engine::ParticleSystem>()->IsPlaying());
  EXPECT_TRUE(Find("Resident2")->GetComponent<ResidentView>()->IsHappy());
  StepSeconds(3.0f);
  EXPECT_EQ(Blockers(2), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Analytics(),
            (Names{"Level:1:Start", "Level:1:Complete", "Level:2:Start", "Level:2:Complete"}));
  EXPECT_EQ(Chain().CurrentIslandIndex(), 2);
}

// A start replays the completions the saved plots hold before the level has loaded: they
// happen at once, without fireworks or analytics, and the current island is risen with its
// entry open under the title screen. Eco points come with the save, not again with the replay.
TEST_F(IslandChainTest, ARestartReplaysFinishedIslandsAtOnceAndSendsNothingAgain) {
  const std::vector<Names> chain = {{"ObjectBuilded"}, {"ObjectBuilded"}, {"ObjectBuilded"}};
  const std::string plots = IslandChain::Plot(1, "Locked") + IslandChain::Plot(2, "Locked") +
                            IslandChain::Plot(3, "Locked");
  Load(IslandChain::Level(chain, plots));
  Step();
  Play();
  Open("Plot1");
  StepSeconds(3.0f);
  Open("Plot2");
  StepSeconds(3.0f);
  const Names sent = {"Level:1:Start", "Level:1:Complete", "Level:2:Start", "Level:2:Complete",
                      "Level:3:Start"};
  ASSERT_EQ(Analytics(), sent);
  ASSERT_EQ(EcoPoints(), 30);
  ASSERT_TRUE(DataManager::SavePlayerPrefs());

  RestartProcess();
  ASSERT_TRUE(DataManager::Init());
  ResourceManager::Init();
  engine::Analytics::Current().Initialize();
  engine::Haptics::Current().ClearPulses();
  Load(IslandChain::Level(chain, plots));
  Step(2);

  EXPECT_EQ(Chain().CurrentIslandIndex(), 2);
  EXPECT_EQ(State("Island3"), 2);
  EXPECT_EQ(State("Bridge3"), 1);
  EXPECT_EQ(Blockers(3), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Blockers(2), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(Find("Resident2")->GetComponent<ResidentView>()->IsHappy());
  EXPECT_EQ(Find("Factory2")->GetComponentInChildren<engine::Animator>()->GetInteger("State"), 2);
  EXPECT_FALSE(Find("Fireworks2")->GetComponent<engine::ParticleSystem>()->IsPlaying());

  Play();
  StepSeconds(2.0f);
  EXPECT_EQ(Analytics(), sent);
  EXPECT_EQ(EcoPoints(), 30);
  EXPECT_TRUE(engine::Haptics::Current().Pulses().empty());
}

// A plot reports once per arrival at its state: the save's state once at the start (the cell
// announces it as it starts too), a change in play once, a repeated announcement not at all.
TEST_F(IslandChainTest, APlotReportsEachStateItReachesOnce) {
  BusRecorder bus;
  const std::vector<IslandProgression_Message>& reports = bus.Keep<IslandProgression_Message>();
  Load(IslandChain::Level({{"ObjectBuilded", "ObjectBuilded", "ObjectBuilded"}},
                          IslandChain::Plot(1, "Open") + IslandChain::Plot(2, "Locked")));
  Step(2);
  EXPECT_EQ(reports.size(), 1u) << "the saved Open plot";

  Open("Plot2");
  Open("Plot2");
  Open("Plot1");
  Step();
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(Chain().Conditions()[0].Remaining(), std::vector<Type>{Type::ObjectBuilded});
}

// An island's start is reported when the level has loaded, never under the title screen.
TEST_F(IslandChainTest, TheFirstIslandsStartIsSentOnceTheLevelHasLoaded) {
  LoadChain({{"TrashCollected"}});
  Step(3);
  EXPECT_TRUE(Analytics().empty());
  Play();
  EXPECT_EQ(Analytics(), Names{"Level:1:Start"});
  EXPECT_TRUE(DataManager::PlayerData()->FirstIslandEventSend);
}

// A start shows the chain as play left it, whichever order its triggers start in. Island 2's
// plot opened while island 1 was current, so play lost its report; the start that follows
// replays it while loading and must not finish island 2 with it.
TEST_F(IslandChainTest, AStartShowsTheChainAsPlayLeftItInEitherTriggerOrder) {
  const std::vector<Names> chain = {{"ObjectBuilded"}, {"TrashCollected"}};
  // A plot "PlotB" of island 2 that reports TrashCollected when it opens.
  const std::string plotB = R"(, {"name": "PlotB", "components": [
      {"type": "EntityData", "id": "plotBData", "fields": {"CurrentData": {"Hash": "plotB"}}},
      {"type": "Cell", "id": "plotB", "fields": {"CellData": {"ref": "plotBData"}}},
      {"type": "CellStateChangeProgressionTrigger", "fields": {"_cell": {"ref": "plotB"},
        "_cellChangeStateDependencyList": [{"PredicatState": "Open", "ProgressionType": "TrashCollected"}]}}]})";
  struct Case {
    std::string name;
    std::vector<std::string> opened;  // in play, in this order
    int32_t current;
  };
  const std::vector<Case> cases = {
      {"island 2's plot first, then island 1's", {"PlotB", "Plot1"}, 1},
      {"island 2's plot only", {"PlotB"}, 0},
  };
  for (const Case& c : cases) {
    for (const bool islandTwoFirst : {false, true}) {
      SCOPED_TRACE(c.name + (islandTwoFirst ? ", island 2's trigger first" : ""));
      DataManager::PlayerData()->IslandProgressionList.Clear();
      DataManager::PlayerData()->EntityDataList.Clear();
      const std::string plots = islandTwoFirst ? plotB + IslandChain::Plot(1, "Locked")
                                               : IslandChain::Plot(1, "Locked") + plotB;
      Load(IslandChain::Level(chain, plots));
      Step();
      Play();
      for (const std::string& plot : c.opened) Open(plot);
      Step();
      ASSERT_EQ(Chain().CurrentIslandIndex(), c.current);
      ASSERT_EQ(Chain().Conditions()[1].Remaining(), std::vector<Type>{Type::TrashCollected})
          << "play lost island 2's report";
      ASSERT_TRUE(DataManager::SavePlayerPrefs());

      RestartProcess();
      ASSERT_TRUE(DataManager::Init());
      ResourceManager::Init();
      Load(IslandChain::Level(chain, plots));
      Step(2);
      Play();
      EXPECT_EQ(Chain().CurrentIslandIndex(), c.current);
      EXPECT_EQ(Chain().Conditions()[1].Remaining(), std::vector<Type>{Type::TrashCollected});
      if (c.current == 0) {
        IslandChain::Report(Type::ObjectBuilded);
        EXPECT_EQ(Chain().CurrentIslandIndex(), 1) << "island 1 is finished in play";
        EXPECT_EQ(Chain().Conditions()[1].Remaining(), std::vector<Type>{Type::TrashCollected});
      }
      RestartProcess();
      ASSERT_TRUE(DataManager::Init());
      ResourceManager::Init();
    }
  }
}

// Play ends once, when the last island that does not wait for what is coming soon finishes in
// play; the islands before it, the one coming soon after it and a start that replays the
// finished chain end nothing.
TEST_F(IslandChainTest, FinishingTheLastPlayableIslandInPlayEndsPlayOnce) {
  std::optional<BusRecorder> bus(std::in_place);
  const auto ends = [&] { return bus->Count(GEMP::Events::PlayerCompleteLevel); };
  const auto restart = [&] {
    bus.reset();
    RestartProcess();
    ASSERT_TRUE(DataManager::Init());
    ResourceManager::Init();
    bus.emplace();
  };
  const std::vector<Names> chain = {
      {"ObjectBuilded"}, {"ObjectBuilded"}, {"ComingSoon", "ObjectBuilded"}};
  const std::string plots = IslandChain::Plot(1, "Locked") + IslandChain::Plot(2, "Locked");
  Load(IslandChain::Level(chain, plots));
  Step();
  Play();
  Open("Plot1");
  StepSeconds(3.0f);
  EXPECT_EQ(ends(), 0);
  Open("Plot2");
  EXPECT_EQ(ends(), 1) << "the second island is the last playable one";
  StepSeconds(3.0f);
  IslandChain::Report(Type::ComingSoon);
  IslandChain::Report(Type::ObjectBuilded);
  EXPECT_EQ(Chain().CurrentIslandIndex(), 3);
  EXPECT_EQ(ends(), 1) << "the island coming soon ends nothing";
  ASSERT_TRUE(DataManager::SavePlayerPrefs());

  restart();
  Load(IslandChain::Level(chain, plots));
  Step(2);
  Play();
  StepSeconds(2.0f);
  EXPECT_EQ(Chain().CurrentIslandIndex(), 3);
  EXPECT_EQ(ends(), 0) << "a start on a finished chain leaves the player in play";

  restart();
  DataManager::PlayerData()->IslandProgressionList.Clear();
  Load(IslandChain::Level({{"ObjectBuilded"}}));
  Step();
  Play();
  IslandChain::Report(Type::ObjectBuilded);
  EXPECT_EQ(ends(), 1) << "a chain of one island";
  bus.reset();
}
// Finishing an island writes the progress file on the way (its first analytics), before the
// end has run: a start from that file finds the chain moved on, not stuck on an island whose
// objects are all open.
TEST_F(IslandChainTest, TheFileWrittenWhileAnIslandFinishesHoldsTheChainMovedOn) {
  const std::vector<Names> chain = {{"TrashCollected"}, {"ObjectBuilded", "ObjectBuilded"}};
  LoadChain(chain);
  Play();
  IslandChain::Report(Type::TrashCollected);
  ASSERT_EQ(Chain().CurrentIslandIndex(), 1);

  RestartProcess();
  ASSERT_TRUE(DataManager::Init());
  ResourceManager::Init();
  Load(IslandChain::Level(chain));
  Step(2);
  EXPECT_EQ(Chain().CurrentIslandIndex(), 1);
  EXPECT_EQ(Chain().Conditions()[1].Remaining(),
            (std::vector<Type>{Type::ObjectBuilded, Type::ObjectBuilded}));
}

}  // namespace
