#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "Manager/DataTestEnvironment.h"

namespace {

// A child saves in a loop and is killed at a random moment; whatever it left must load as an
// old or a new record, never as a fresh one, and its temporary files are gone once loaded.
TEST(InterruptedSaveTest, AKilledSaveLeavesALoadableRecord) {
  DataTestEnvironment env;
  ASSERT_TRUE(DataManager::Init());
  DataManager::PlayerData()->CurrentLevel = 2;
  ASSERT_TRUE(DataManager::SavePlayerPrefs());

  std::mt19937 random(7);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  int lastLevel = 2;
  for (int kill = 0; kill < 50; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        ++DataManager::PlayerData()->CurrentLevel;
        DataManager::SavePlayerPrefs();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    DataTestEnvironment::Reset();
    env.Log().lines.clear();
    ASSERT_TRUE(DataManager::Init());
    ASSERT_FALSE(env.Log().Contains("Cannot read")) << "kill " << kill;
    ASSERT_GE(DataManager::PlayerData()->CurrentLevel, lastLevel) << "kill " << kill;
    for (const std::string& name : env.FileNames())
      ASSERT_EQ(name.find(".tmp-"), std::string::npos) << name << " after kill " << kill;
    lastLevel = DataManager::PlayerData()->CurrentLevel;
  }
}

}  // namespace
