/*
 * Turns analytics requests from the bus into single log lines. The component listens between
 * OnCreate and OnDestroy; each request is downcast, its present counts are joined into a parameter
 * text, and the result is logged.
 */
#include "Scripts/Manager/AnalyticsManager.h"

#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Interfaces/Messages/AnalyticsSoundMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"

namespace {

using Importance = LogSystem::LogImportance;
using Notification = LogSystem::NotificationType;

// A value without a name (a bad cast) is shown as its number.
std::string NameOf(AnalyticsType type) {
  const auto value = static_cast<int64_t>(type);
  const std::string_view name = engine::FindEnumName(EnumEntries(type), value);
  return name.empty() ? std::to_string(value) : std::string(name);
}

// Skips an absent value entirely and puts a comma only between entries: level 3 with 20 earned and
// no total gives "LevelNumber: 3,EarnedResourceCount: 20".
void AddParam(std::string& params, const char* name, const std::optional<int32_t>& value) {
  if (!value) return;
  if (!params.empty()) params += ',';
  params += std::string(name) + ": " + std::to_string(*value);
}

}  // namespace

void AnalyticsManager::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

// Mirrors OnCreate, so the bus is not left with a pointer to a destroyed component.
void AnalyticsManager::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void AnalyticsManager::I_AnalyticsSend(Payload* data) {
  const auto* message = As<AnalyticsSend_Message>(data);
  // A null payload also lands here, since dynamic_cast of null yields null.
  if (!message) {
    LogSystem::Log("Invalid cast analytics send", Importance::important, Notification::Error);
    return;
  }
  std::string params;
  AddParam(params, "LevelNumber", message->LevelNumber);
  AddParam(params, "AllResourceCount", message->AllResourceCount);
  AddParam(params, "EarnedResourceCount", message->EarnedResourceCount);
  LogSystem::Log("Anal type: " + NameOf(message->Type) + ", params: " + params,
                 Importance::unimportant, Notification::Warning);
}
