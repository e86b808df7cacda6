/*
 * Collects log lines in arrival order by installing itself as the log's single sink, so tests can
 * search or count them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Captures the platform log for the lifetime of the object.
class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture() {
    // The sink holds this object's address, hence no copying and an empty sink on destruction.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view fragment) const {
    for (const Line& l : lines)
      if (l.text.find(fragment) != std::string::npos) return true;
    return false;
  }

  std::vector<Line> lines;
};
