/*
 * Checks the test helpers themselves: how StepUntil counts frames and gives up, what a game
 * fixture reports at teardown, what its store holds at the start, and how BusRecorder keeps copies
 * of payloads. Where a failure is the expected outcome, FailuresOf intercepts it, so it can be
 * examined without failing the running test. The teardown tests build OneScene as a plain object
 * inside that interception: its constructor plays the scene and its destructor makes the report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"
#include "support/SceneFixture.h"

namespace {

using ::testing::HasSubstr;

// The failures `run` reports, kept from the running test so a test can check what another
// fixture or helper would have reported.
std::vector<::testing::TestPartResult> FailuresOf(const std::function<void()>& run) {
  ::testing::TestPartResultArray reported;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
    // The reporter is in force only within this block; once it is destroyed, the caller's own
    // assertions report to the real test again.
    run();
  }
  std::vector<::testing::TestPartResult> failures;
  // failed() holds for fatal and non-fatal failures alike, so successes and skips stay out of the
  // number the callers assert.
  for (int i = 0; i < reported.size(); ++i)
    if (reported.GetTestPartResult(i).failed()) failures.push_back(reported.GetTestPartResult(i));
  return failures;
}

class StepUntilTest : public SceneFixture {
 protected:
  int64_t FramesSince(int64_t start) const { return engine::Time::FrameCount() - start; }
};

TEST_F(StepUntilTest, StopsAtTheFirstFrameTheConditionHoldsAndGivesTheFramesItTook) {
  const int64_t start = engine::Time::FrameCount();
  // The condition is checked before a step: the seventh step brings the difference to 7 and the
  // next check returns without stepping again.
  EXPECT_EQ(StepUntil([&] { return FramesSince(start) >= 7; }, 60), 7);
  EXPECT_EQ(FramesSince(start), 7) << "no frame past it";
  EXPECT_EQ(StepUntil([] { return true; }, 60), 0) << "what already holds steps nothing";
  // Starts at 7 and needs 10: the checks at 7, 8 and 9 fail, the three steps are used up, and the
  // check after the loop still accepts 10 without a failure.
  EXPECT_EQ(StepUntil([&] { return FramesSince(start) >= 10; }, 3), 3) << "holds on the last";
}

TEST_F(StepUntilTest, AConditionThatNeverHoldsFailsAtTheCallersLineNamingTheLimit) {
  const int64_t start = engine::Time::FrameCount();
  int line = 0;
  const auto failures = FailuresOf([&] {
    // The default source_location argument records where StepUntil is called, so the call must
    // stay directly beneath this assignment.
    line = __LINE__ + 1;
    StepUntil([] { return false; }, 5);
  });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].fatally_failed()) << "the test goes on to say what it found";
  EXPECT_THAT(failures[0].message(), HasSubstr("still did not hold after 5 frames"));
  EXPECT_THAT(failures[0].file_name(), HasSubstr("TestSupportTests.cpp"));
  EXPECT_EQ(failures[0].line_number(), line);
  EXPECT_EQ(FramesSince(start), 5);
}

// Subscribes when created and, unlike the game's components, never removes itself.
class Leaker : public engine::Component, public virtual IGamePause {
 public:
  void OnCreate() override { GEMP::AddAllInterfaceListeners(this); }
  void I_GamePause(Payload*) override {}
};

// A whole game fixture run inside a test, so the test sees what its teardown reports.
class OneScene : public GameFixture {
 public:
  // Google Test does not run this object, so SetUp, TestBody and TearDown are not called and the
  // scenario has to sit in the constructor. Register precedes Load because the template names the
  // type.
  explicit OneScene(std::string_view json) {
    Register<Leaker>("Leaker");
    Load(json);
    Step();
  }
  void TestBody() override {}
};

TEST(GameFixtureTeardownTest, AComponentThatLeavesItsListenersOnTheBusFailsTheTestNamingIt) {
  const auto failures = FailuresOf(
      [] { OneScene scene(R"({"name": "Leaky", "components": [{"type": "Leaker"}]})"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0].message(), HasSubstr("1 listener(s) still on the bus"));
  EXPECT_THAT(failures[0].message(), HasSubstr("Leaker"));
}

TEST(GameFixtureTeardownTest, ComponentsThatRemoveThemselvesLeaveNothingToReport) {
  const auto failures = FailuresOf([] {
    OneScene scene(R"({"name": "Screen", "components": [
        {"type": "GEMPUIEntity", "fields": {"Entity": "UIMainScreen", "ManualStart": false}},
        {"type": "TimerManager"}, {"type": "CustomUpdate"}]})");
  });
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(failures.empty()) << failures.front().message();
}

class GameStoreTest : public GameFixture {};

TEST_F(GameStoreTest, TheStoreHoldsTheRealBaseDataAndANewRecordSavedInTheTestsOwnFolder) {
  ASSERT_NE(DataManager::BaseDataSO(), nullptr);
  EXPECT_GT(DataManager::BaseDataSO()->PlayerSpeed, 0);
  ASSERT_NE(DataManager::PlayerData(), nullptr);
  EXPECT_EQ(DataManager::PlayerData()->PlayerPosition, glm::vec3(0.0f)) << "a new game";
  ASSERT_NE(DataManager::GameSettings(), nullptr);
  // The ledger was opened on that record before the test began, so its opening announcements
  // never land in the middle of a test.
  const auto& startingResources = DataManager::BaseDataSO()->ResourceAvailableAtNewGame;
  ASSERT_FALSE(startingResources.empty());
  // Created after the fixture has opened the store, so the zero below covers just what reading the
  // count emits.
  BusRecorder bus;
  EXPECT_EQ(ResourceManager::GetResourceCountByType(startingResources[0].Type, false),
            startingResources[0].Count);
  EXPECT_EQ(bus.Count(GEMP::Events::UpdateResource), 0);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "pp.dat"));
  EXPECT_EQ(Folder().parent_path(), std::filesystem::temp_directory_path());
}

class EmptyStoreTest : public GameFixture {
 protected:
  EmptyStoreTest() : GameFixture(Store::Empty) {}
};

TEST_F(EmptyStoreTest, AnEmptyStoreLeavesTheLoadingToTheGame) {
  EXPECT_EQ(DataManager::BaseDataSO(), nullptr);
  EXPECT_EQ(DataManager::PlayerData(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "pp.dat"));
}

class BusRecorderTest : public GameFixture {
 protected:
  BusRecorderTest() : GameFixture(Store::Empty) {}
};

TEST_F(BusRecorderTest, KeptCopiesOutliveThePayloadsAndHoldOnlyTheirOwnType) {
  BusRecorder bus;
  // These references are held across later Keep calls and deliveries, so a list must not change
  // its address while the recorder is in use.
  const std::vector<UpdateResource_Message>& updates = bus.Keep<UpdateResource_Message>();
  const std::vector<BoxedVector3>& hints = bus.Keep<BoxedVector3>();
  EXPECT_EQ(&bus.Keep<UpdateResource_Message>(), &updates) << "asking again gives the same list";
  {
    // The two flags differ within each update, so a copy that swapped them would show. The block
    // ends the payloads' lives before the lists are read.
    UpdateResource_Message first(ResourceType(2), 5, false, true);
    GEMP::Emit(GEMP::Events::UpdateResource, &first);
    BoxedVector3 hint({1, 2, 3});
    GEMP::Emit(GEMP::Events::SetTutorialHintStartPosition, &hint);
    // A delivery without a payload joins neither list but counts among the four: two updates, one
    // hint, one pause.
    GEMP::Emit(GEMP::Events::GamePause);
    UpdateResource_Message second(ResourceType(3), 7, true, false);
    GEMP::Emit(GEMP::Events::UpdateResource, &second);
  }
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[0].Type, ResourceType(2));
  EXPECT_EQ(updates[0].Count, 5);
  EXPECT_TRUE(updates[0].IsAdd);
  EXPECT_EQ(updates[1].Count, 7);
  EXPECT_TRUE(updates[1].Transaction);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].Value, glm::vec3(1, 2, 3));
  EXPECT_EQ(bus.deliveries.size(), 4u) << "every delivery is still recorded";

  // Clearing empties the list in place: the reference taken above stays usable and the type goes
  // on being kept.
  bus.Clear();
  EXPECT_TRUE(updates.empty());
  UpdateResource_Message third(ResourceType(4), 1, false, false);
  GEMP::Emit(GEMP::Events::UpdateResource, &third);
  EXPECT_EQ(updates.size(), 1u) << "still kept after a clear";
}

}  // namespace
