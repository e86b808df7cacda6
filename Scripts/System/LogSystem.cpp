/*
 * Passes each line to the engine log call that matches its notification type, and builds the
 * missing-setting line. Write does no filtering, since Log has already applied the threshold.
 */
#include "Scripts/System/LogSystem.h"

#include <string>

#include "engine/core/Log.h"

void LogSystem::Write(std::string_view message, NotificationType notificationType) {
  switch (notificationType) {
    case NotificationType::Error:
      engine::Log::Error(message);
      break;
    case NotificationType::Warning:
      engine::Log::Warning(message);
      break;
    case NotificationType::Log:
      engine::Log::Info(message);
      break;
  }
}

void LogSystem::LogMissingSetting(std::string_view component, std::string_view object,
                                  std::string_view field) {
  std::string line = "Error: ";
  line += component;
  line += " on ";
  line += object;
  line += " has no ";
  line += field;
  line += " set and does nothing";
  // Importance 2 against a threshold of 1, so the line is written.
  Log(line, LogImportance::important, NotificationType::Error);
}
