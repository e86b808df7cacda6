/*
 * Turns named events into JSON lines appended to a file in the data folder. DesignEvent stamps an
 * event with the wall clock, then either writes it at once or queues it in pending_. Initialize
 * fixes the path and flushes that queue in the order of the calls.
 */
#include "engine/platform/Analytics.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

// ISO 8601 in UTC with milliseconds, e.g. 2024-05-01T12:00:00.250Z.
std::string UtcTimeStamp(double secondsSinceEpoch) {
  const auto millis = static_cast<int64_t>(std::floor(secondsSinceEpoch * 1000.0));
  // Integer division truncates toward zero, so negative times are shifted to round down, which
  // keeps the fraction within 0..999: -250 ms gives second -1 and fraction 750.
  const int64_t wholeSeconds = millis >= 0 ? millis / 1000 : (millis - 999) / 1000;
  const auto seconds = static_cast<std::time_t>(wholeSeconds);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  const auto fraction = static_cast<int>(millis - wholeSeconds * 1000);
  std::string stamp(text, length);
  stamp += '.';
  // Three digits with leading zeros: 50 ms is written as 050.
  stamp += static_cast<char>('0' + fraction / 100);
  stamp += static_cast<char>('0' + fraction / 10 % 10);
  stamp += static_cast<char>('0' + fraction % 10);
  return stamp + 'Z';
}

std::string JsonLine(const Analytics::PendingEvent& event) {
  // The ordered variant keeps keys as inserted: time, type, event.
  nlohmann::ordered_json line;
  line["time"] = UtcTimeStamp(event.wallClockSeconds);
  line["type"] = "design";
  line["event"] = event.name;
  // Names come from game text; bytes that are not UTF-8 must not stop the event.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

Analytics& Analytics::Current() {
  return Engine::Current().Service<Analytics>();
}

void Analytics::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // Append writes to file_, so the path must be set before the loop.
  file_ = DataFolder::Path() / kFileName;
  for (const PendingEvent& event : pending_) Append(event);
  pending_.clear();
}

void Analytics::DesignEvent(std::string_view name) {
  // The name is copied because a queued event can outlive the caller's text.
  PendingEvent event{std::string(name), Time::WallClockSeconds()};
  if (initialized_)
    Append(event);
  else
    pending_.push_back(std::move(event));
}

void Analytics::Append(const PendingEvent& event) const {
  std::string error;
  if (!SafeFile::Append(file_, JsonLine(event), error))
    Log::Error("Cannot write the analytics event " + event.name + " to " + file_.string() + ": " +
               error);
}

}  // namespace engine
