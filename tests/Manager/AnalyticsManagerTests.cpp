/*
 * Sends analytics requests over the bus to a manager built from its template and reads the outcome
 * from the captured log. The fixture creates the manager before a test body runs, and the helper
 * clears the log, emits once and returns the resulting line. The tests cover the text of valid
 * requests, the error for unusable payloads and the silence after destruction.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/Messages/AnalyticsSoundMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/platform/Analytics.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Events;

class AnalyticsManagerTest : public GameFixture {
 protected:
  AnalyticsManagerTest() { manager_ = Templates().Instantiate("AnalyticsManager"); }

  // The one line the request left in the log.
  LogCapture::Line Logged(Payload* data) {
    Log().lines.clear();
    GEMP::Emit(Events::AnalyticsSend, data);
    EXPECT_EQ(Log().lines.size(), 1u);
    // The size check above is not fatal, so this point is also reached with an empty log, where
    // calling back() would be undefined behaviour.
    return Log().lines.empty() ? LogCapture::Line{} : Log().lines.back();
  }

  engine::SceneObject* manager_ = nullptr;
};

TEST_F(AnalyticsManagerTest, LogsTheTypeAndThePresentFieldsInOrder) {
  // An omitted field vanishes from the line, while a zero or negative one is printed:
  // CompleteLevel shows EarnedResourceCount: 0, and RetryLevel skips the level but shows -4.
  struct {
    AnalyticsSend_Message message;
    const char* line;
  } cases[] = {
      {AnalyticsSend_Message(AnalyticsType::StartLevel, 3),
       "Anal type: StartLevel, params: LevelNumber: 3"},
      {AnalyticsSend_Message(AnalyticsType::CompleteLevel, 5, 120, 0),
       "Anal type: CompleteLevel, params: LevelNumber: 5,AllResourceCount: 120,"
       "EarnedResourceCount: 0"},
      {AnalyticsSend_Message(AnalyticsType::ContinueLevel), "Anal type: ContinueLevel, params: "},
      {AnalyticsSend_Message(AnalyticsType::RetryLevel, std::nullopt, -4, 7),
       "Anal type: RetryLevel, params: AllResourceCount: -4,EarnedResourceCount: 7"},
      {AnalyticsSend_Message(AnalyticsType::CompleteTutorial, std::nullopt, std::nullopt, 1),
       "Anal type: CompleteTutorial, params: EarnedResourceCount: 1"},
  };
  ASSERT_NE(manager_, nullptr);
  for (auto& c : cases) {
    const LogCapture::Line line = Logged(&c.message);
    EXPECT_EQ(line.text, c.line);
    EXPECT_EQ(line.level, engine::LogLevel::Warning) << c.line;
  }
  EXPECT_EQ(Engine().FindService<engine::Analytics>(), nullptr) << "the service was asked";
}

TEST_F(AnalyticsManagerTest, AWrongPayloadIsAnError) {
  struct Other : Payload {};
  Other other;
  // The casts give both elements the common type the list needs. A null payload and one of a
  // foreign type must end in the same error line.
  for (Payload* data : {static_cast<Payload*>(nullptr), static_cast<Payload*>(&other)}) {
    const LogCapture::Line line = Logged(data);
    EXPECT_EQ(line.text, "Invalid cast analytics send");
    EXPECT_EQ(line.level, engine::LogLevel::Error);
  }
}

TEST_F(AnalyticsManagerTest, StopsListeningWhenDestroyed) {
  ASSERT_NE(manager_, nullptr);
  Scene().Destroy(*manager_);
  // A frame runs before the next emit so that the destruction can take effect; the log is cleared
  // afterwards, so lines written during it do not count.
  Step();
  Log().lines.clear();

  AnalyticsSend_Message message(AnalyticsType::StartLevel, 1);
  GEMP::Emit(Events::AnalyticsSend, &message);
  EXPECT_TRUE(Log().lines.empty());
}

}  // namespace
