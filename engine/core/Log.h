#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Error, Warning, Info };

// The platform log. Text goes out unchanged; the sink decides where (stderr by default, a
// recorder in tests).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }

  // Replaces the sink; an empty sink restores the default.
  static void SetSink(Sink sink);
};

}  // namespace engine
