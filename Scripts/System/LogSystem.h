#pragma once

#include <string>
#include <string_view>

#include "Scripts/Interfaces/GEMPVocabulary.h"

// The game's logger. Lines below the threshold are dropped; the rest go to the platform's
// error, warning or information log unchanged.
class LogSystem {
 public:
  enum class LogImportance {
    none = -1,
    events = 0,
    unimportant = 1,
    important = 2,
    veryImportant = 3
  };
  enum class NotificationType { Error = 0, Warning = 1, Log = 2 };

  // Fixed for the whole process: per-delivery lines (events) are never written.
  static constexpr LogImportance LogImportanceParam = LogImportance::unimportant;

  // "Emmiting event:" followed by the event's name, at importance events.
  static void Log(GEMP::Events message) {
    if (Dropped(LogImportance::events)) return;
    Write("Emmiting event:" + std::string(GEMP::NameOf(message)), NotificationType::Log);
  }
  static void Log(std::string_view message) {
    Log(message, LogImportance::unimportant, NotificationType::Log);
  }
  static void Log(std::string_view message, LogImportance logImportance) {
    Log(message, logImportance, NotificationType::Log);
  }
  static void Log(std::string_view message, NotificationType notificationType) {
    Log(message, LogImportance::unimportant, notificationType);
  }
  static void Log(std::string_view message, LogImportance logImportance,
                  NotificationType notificationType) {
    if (!Dropped(logImportance)) Write(message, notificationType);
  }
  // A scene setting a component cannot work without was left unset: one error line naming the
  // component, its object and the field.
  static void LogMissingSetting(std::string_view component, std::string_view object,
                                std::string_view field);

 private:
  static constexpr bool Dropped(LogImportance importance) {
    return LogImportanceParam == LogImportance::none || importance < LogImportanceParam;
  }
  static void Write(std::string_view message, NotificationType notificationType);
};
