/*
 * Sends the game to the background and back and checks what it leaves in the test's folder: the
 * progress record and the pending reminders. Both are read from disk, since only files outlive a
 * killed process. The wall clock is pinned in each test, so a reminder's fire time can be compared
 * with a fixed number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Notifications.h"
#include "flow/FlowScene.h"

namespace {

constexpr double kNow = 1'800'000'000.0;

class BackgroundTest : public FlowScene {
 protected:
  BackgroundTest() {
    engine::Time::SetWallClock([] { return kNow; });
  }
  ~BackgroundTest() override { engine::Time::SetWallClock({}); }

  // Parsing throws on a missing or malformed file, and at() on a missing "pending" key, so neither
  // can pass for an empty list.
  nlohmann::json PendingOnDisk() const {
    std::ifstream in(Folder() / engine::Notifications::kFileName);
    return nlohmann::json::parse(in).at("pending");
  }
  // An unreadable record gives -1, which cannot match the level a test has set.
  int32_t SavedLevel() const {
    std::string error;
    auto record = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
    return record ? record->CurrentLevel : -1;
  }
};

TEST_F(BackgroundTest, LeavingSavesAndSchedulesTheReminderComingBackCancelsIt) {
  Start();
  Step(kLoadedFrames);
  // Changed in memory only, and no frame runs before the pause, so a 7 on disk must come from the
  // pause itself.
  DataManager::PlayerData()->CurrentLevel = 7;

  Engine().SetApplicationPaused(true);
  EXPECT_EQ(SavedLevel(), 7) << "the progress is on disk before the app may be killed";
  const nlohmann::json pending = PendingOnDisk();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0]["channel"], "Saltmere");
  EXPECT_EQ(pending[0]["title"], "SOS! Islands need your help!");
  EXPECT_EQ(pending[0]["text"], "Clean the trash and restore harmony!");
  EXPECT_EQ(pending[0]["smallIcon"], "icon_0");
  EXPECT_EQ(pending[0]["accentColor"], nlohmann::json::array({1.0, 1.0, 1.0, 1.0}));
  // One day after the pinned clock: 1'800'000'000 + 86'400 = 1'800'086'400.
  EXPECT_DOUBLE_EQ(pending[0]["fireTime"].get<double>(), kNow + 24 * 60 * 60);

  Engine().SetApplicationPaused(false);
  EXPECT_TRUE(PendingOnDisk().empty());
}

TEST_F(BackgroundTest, StartingRegistersTheChannelAndDropsRemindersLeftFromLastTime) {
  {
    // The inner scope closes the stream, so the stale reminder is flushed to disk before Start()
    // runs.
    std::ofstream stale(Folder() / engine::Notifications::kFileName);
    stale << R"({"channels": [], "pending": [{"title": "old"}]})";
  }
  Start();
  EXPECT_TRUE(PendingOnDisk().empty());
  const auto& channels = engine::Notifications::Current().Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].id, "Saltmere");
  EXPECT_EQ(channels[0].name, "Default Channel");
  EXPECT_EQ(channels[0].description, "Generic notifications");
  EXPECT_EQ(channels[0].importance, 4);
}

TEST_F(BackgroundTest, ANotificationOnAnUnknownChannelIsRefused) {
  engine::Notifications& notifications = engine::Notifications::Current();
  engine::Notification orphan;
  orphan.channelId = "nowhere";
  EXPECT_FALSE(notifications.Schedule(orphan));
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_TRUE(Log().Contains("unregistered channel \"nowhere\""));
}

}  // namespace
