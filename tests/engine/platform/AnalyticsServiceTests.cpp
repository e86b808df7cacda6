/*
 * Checks the file that the desktop analytics service leaves in the data folder: one JSON line per
 * event, stamped in UTC with the time the event was asked for. The tests fix the wall clock, send
 * events and read the file back. Events sent before Initialize are held in memory and written when
 * it is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Manager/DataTestEnvironment.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsFile.h"

namespace {

using engine::Analytics;

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  // This time is 2024-05-01T12:00:00.250Z, the stamp the tests expect until they set another.
  AnalyticsServiceTest() { SetWallClock(1714564800.25); }
  // The clock is static, so without this the fixed time would carry over into later tests.
  ~AnalyticsServiceTest() override { engine::Time::SetWallClock({}); }

  void SetWallClock(double seconds) {
    engine::Time::SetWallClock([seconds] { return seconds; });
  }
  std::vector<std::string> Lines() const { return AnalyticsFile::Lines(env_.Folder()); }

  DataTestEnvironment env_;
  Analytics& analytics_ = Analytics::Current();
};

TEST_F(AnalyticsServiceTest, AppendsOneTimeStampedLinePerEventAfterEarlierRuns) {
  // Stands for what a previous run wrote. It must still be the first line afterwards, so the
  // service has to append.
  DataTestEnvironment::WriteFile(AnalyticsFile::In(env_.Folder()), "{\"earlier\":\"run\"}\n");
  analytics_.Initialize();
  analytics_.DesignEvent("Level:1:Start");
  SetWallClock(1714564861.5);
  analytics_.DesignEvent("Level:1:Complete");

  EXPECT_EQ(Lines(),
            (std::vector<std::string>{
                R"({"earlier":"run"})",
                R"({"time":"2024-05-01T12:00:00.250Z","type":"design","event":"Level:1:Start"})",
                R"({"time":"2024-05-01T12:01:01.500Z","type":"design","event":"Level:1:Complete"})",
            }));
}

TEST_F(AnalyticsServiceTest, KeepsEventsUntilInitializedWithTheTimeTheyWereAskedFor) {
  analytics_.DesignEvent("Level:3:Start");
  SetWallClock(1714564900.0);
  analytics_.DesignEvent("Level:3:Complete");
  EXPECT_FALSE(analytics_.IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(AnalyticsFile::In(env_.Folder())));

  // A much later time that must not show up in the held events: they keep the stamps from when
  // they were sent.
  SetWallClock(1714569999.0);
  analytics_.Initialize();
  // A second call must not write the held events again, so the file ends up with three lines, not
  // five.
  analytics_.Initialize();
  analytics_.DesignEvent("Level:4:Start");

  EXPECT_TRUE(analytics_.IsInitialized());
  EXPECT_TRUE(analytics_.Pending().empty());
  EXPECT_EQ(AnalyticsFile::EventNames(env_.Folder()),
            (std::vector<std::string>{"Level:3:Start", "Level:3:Complete", "Level:4:Start"}));
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(Lines()[0]).at("time"), "2024-05-01T12:00:00.250Z");
  EXPECT_EQ(nlohmann::json::parse(Lines()[1]).at("time"), "2024-05-01T12:01:40.000Z");
}

// A name with quotes, a line break or bytes that are not UTF-8 must still make one JSON line.
TEST_F(AnalyticsServiceTest, AnyNameStaysOneValidJsonLine) {
  analytics_.Initialize();
  analytics_.DesignEvent("say \"hi\"\nand\\go");
  // The byte 0xFF cannot occur in UTF-8. It is expected back as EF BF BD, the encoding of the
  // replacement character U+FFFD.
  analytics_.DesignEvent("bad \xff byte");
  analytics_.DesignEvent("");

  EXPECT_EQ(AnalyticsFile::EventNames(env_.Folder()),
            (std::vector<std::string>{"say \"hi\"\nand\\go", "bad \xEF\xBF\xBD byte", ""}));
}

TEST_F(AnalyticsServiceTest, TimeStampsAreUtcWithMilliseconds) {
  // The negative time needs rounding down: -0.5 is second -1 plus 500 ms. Cutting towards zero
  // would land in 1970.
  const struct {
    double seconds;
    const char* stamp;
  } cases[] = {
      {0.0, "1970-01-01T00:00:00.000Z"},
      {951782400.125, "2000-02-29T00:00:00.125Z"},
      {4102444799.5, "2099-12-31T23:59:59.500Z"},
      {-0.5, "1969-12-31T23:59:59.500Z"},
  };
  analytics_.Initialize();
  for (const auto& c : cases) {
    SetWallClock(c.seconds);
    analytics_.DesignEvent("e");
  }
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(nlohmann::json::parse(lines[i]).at("time"), cases[i].stamp) << cases[i].seconds;
}

TEST_F(AnalyticsServiceTest, AFileThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  // A directory with the file's name makes opening it for writing fail.
  std::filesystem::create_directory(AnalyticsFile::In(env_.Folder()));
  analytics_.Initialize();
  analytics_.DesignEvent("Level:1:Start");

  ASSERT_FALSE(env_.Log().lines.empty());
  EXPECT_EQ(env_.Log().lines.back().level, engine::LogLevel::Error);
  EXPECT_TRUE(env_.Log().Contains("Cannot write the analytics event Level:1:Start"));
}

}  // namespace
