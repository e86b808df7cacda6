// GameUtils::CreateResourceView lives here, beside the agent it adds to the flying model: the
// helpers' own layer sits below the gameplay components.

#include <string>
#include <utility>

#include "Scripts/Components/Resource/ResourceAgent.h"
#include "Scripts/Interfaces/Messages/CreationMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/core/SceneObject.h"

namespace {

void ReportNoFlight(ResourceType kind, std::string_view why) {
  const std::string_view name = engine::FindEnumName(EnumEntries(kind), static_cast<int>(kind));
  const std::string shown =
      name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
  LogSystem::Log("Error: no flight of " + shown + ": " + std::string(why),
                 LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
}

}  // namespace

ResourceAgent* GameUtils::CreateResourceView(glm::vec3 fromPosition, engine::Transform& to,
                                             ResourceType resourceType, bool fromTo,
                                             std::function<void()> onReachTarget,
                                             float parabolaHeight, float flyTime) {
  // Checked here so a missing model is one line naming the kind, not the factory's general one.
  if (!ResourceViewPrefab(resourceType)) {
    ReportNoFlight(resourceType, "the resource view data has no model template for the kind");
    return nullptr;
  }
  CreateFlyResourceView_Message request(resourceType, fromPosition);
  GEMP::Emit(request);
  engine::SceneObject* model = request.OUT_Gameobject.Get();
  if (!model) {
    ReportNoFlight(resourceType, "its model was not created");
    return nullptr;
  }
  auto& agent = model->AddComponent<ResourceAgent>();
  agent.Init(to, fromTo, parabolaHeight, flyTime);
  if (onReachTarget) agent.OnReachTarget.Add(std::move(onReachTarget));
  return &agent;
}
