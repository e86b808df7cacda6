/*
 * Sends level reports through DesignAnalyticLevel and checks the two traces they leave: event
 * names in the analytics file and level numbers in the progress file. The fixture loads the player
 * data and starts analytics before each test, because a report needs a save record to be noted in.
 * Start and Complete keep separate lists there, and a level already in its list is not reported
 * again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Manager/DataTestEnvironment.h"
#include "Scripts/Manager/DesignAnalyticLevel.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsFile.h"

namespace {

using Outcome = DesignAnalyticLevel::OutcomeType;
using Levels = std::vector<int32_t>;

class DesignAnalyticLevelTest : public ::testing::Test {
 protected:
  DesignAnalyticLevelTest() {
    EXPECT_TRUE(DataManager::Init());
    engine::Analytics::Current().Initialize();
  }

  std::vector<std::string> Events() const { return AnalyticsFile::EventNames(env_.Folder()); }
  // Reads the record back from disk and not from DataManager, so it shows what was really saved.
  // Callers dereference the result, so a save must have happened first.
  std::unique_ptr<PlayerPrefsDataObject> SavedRecord() const {
    std::string error;
    auto record = DataManager::ReadPlayerPrefsFile(env_.ProgressFile(), error);
    EXPECT_TRUE(record) << error;
    return record;
  }

  DataTestEnvironment env_;
};

TEST_F(DesignAnalyticLevelTest, ASecondSendOfTheSameReportSendsAndSavesNothing) {
  DesignAnalyticLevel(4, Outcome::Start).SendAnalytic();
  EXPECT_EQ(SavedRecord()->StartLevelSended, Levels{4});

  // With the file gone, a second save would show itself by bringing the file back.
  std::filesystem::remove(env_.ProgressFile());
  DesignAnalyticLevel(4, Outcome::Start).SendAnalytic();

  EXPECT_EQ(Events(), std::vector<std::string>{"Level:4:Start"});
  EXPECT_FALSE(std::filesystem::exists(env_.ProgressFile())) << "saved again";
  EXPECT_EQ(DataManager::PlayerData()->StartLevelSended, Levels{4});
}

TEST_F(DesignAnalyticLevelTest, StartAndCompleteAreRecordedApartPerLevel) {
  const struct {
    int32_t level;
    Outcome outcome;
  } sends[] = {{2, Outcome::Start},    {2, Outcome::Complete},  {3, Outcome::Start},
               {2, Outcome::Complete}, {10, Outcome::Complete}, {2, Outcome::Start}};
  // The fourth send repeats the second and the sixth repeats the first, so four events remain of
  // six.
  for (const auto& s : sends) DesignAnalyticLevel(s.level, s.outcome).SendAnalytic();

  EXPECT_EQ(Events(), (std::vector<std::string>{"Level:2:Start", "Level:2:Complete",
                                                "Level:3:Start", "Level:10:Complete"}));
  const auto saved = SavedRecord();
  EXPECT_EQ(saved->StartLevelSended, (Levels{2, 3}));
  EXPECT_EQ(saved->EndLevelSended, (Levels{2, 10}));
}

// The lists live in the save, so a relaunch does not report a level again.
TEST_F(DesignAnalyticLevelTest, ReportsStaySentAcrossALaunch) {
  DesignAnalyticLevel(5, Outcome::Complete).SendAnalytic();

  // Drops the loaded data but leaves the files, so Init has to find level 5 in the save.
  DataTestEnvironment::Reset();
  ASSERT_TRUE(DataManager::Init());
  DesignAnalyticLevel(5, Outcome::Complete).SendAnalytic();
  DesignAnalyticLevel(5, Outcome::Start).SendAnalytic();

  EXPECT_EQ(Events(), (std::vector<std::string>{"Level:5:Complete", "Level:5:Start"}));
}

// Sending without a record to keep the report in would break the once-only rule.
TEST_F(DesignAnalyticLevelTest, WithoutSaveDataNothingIsSent) {
  // Undoes the fixture's Init, so the send finds no player record.
  DataTestEnvironment::Reset();
  DesignAnalyticLevel(1, Outcome::Start).SendAnalytic();

  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(env_.Log().Contains("Data is null"));
}

}  // namespace
