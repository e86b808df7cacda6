#include "Scripts/System/LogSystem.h"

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
