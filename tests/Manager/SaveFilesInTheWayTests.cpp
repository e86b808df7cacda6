// Something other than a regular file where one of the game's files should be (a FIFO, a
// folder): the start never waits on it, the thing is refused with a line, and the game goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "Manager/DataTestEnvironment.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Notifications.h"

namespace {

enum class InTheWay { Fifo, Folder };

void Put(InTheWay what, const std::filesystem::path& path) {
  if (what == InTheWay::Fifo)
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  else
    ASSERT_TRUE(std::filesystem::create_directory(path));
}

// Everything the game reads or writes in its folder on the way in.
void StartAndRecordAnEvent() {
  ASSERT_TRUE(DataManager::Init());
  engine::Notifications::Current().RegisterChannel({"reminders", "Reminders", "", 3});
  engine::Analytics::Current().Initialize();
  engine::Analytics::Current().DesignEvent("Level:1:Start");
}

TEST(SaveFilesInTheWayTest, AnythingButARegularFileIsRefusedWithoutWaitingOnIt) {
  for (InTheWay what : {InTheWay::Fifo, InTheWay::Folder}) {
    for (const char* name :
         {"pp.dat", "gs.dat", "pp.dat.bak", "analytics.jsonl", "notifications.json"}) {
      SCOPED_TRACE(std::string(name) + (what == InTheWay::Fifo ? " as a FIFO" : " as a folder"));
      DataTestEnvironment env;
      Put(what, env.Folder() / name);
      StartAndRecordAnEvent();

      EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, 1);
      EXPECT_TRUE(DataManager::GameSettings()->EnableMusic);
      // A FIFO where the notifications go is simply replaced by the file.
      const bool replaced = what == InTheWay::Fifo && std::string(name) == "notifications.json";
      EXPECT_EQ(env.Log().Contains(name), !replaced);
      DataTestEnvironment::Reset();
    }
  }
}

}  // namespace
