/*
 * Builds one template row per requirement under its own object and remembers each row's text by
 * resource kind, so that callers can reach it through TextOf. Init has to come after OnStart,
 * which empties the map: rows made earlier would stay on display, but TextOf would no longer find
 * them.
 */
#include "Scripts/Components/Unlock/CellUnlockerView.h"

#include <glm/vec3.hpp>
#include <string>

#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

CellUnlockerView::~CellUnlockerView() = default;

void CellUnlockerView::OnStart() {
  _resourceTexts.clear();
}

void CellUnlockerView::Init(const std::vector<PlayerResourceType>& RequirementResourceList) {
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  for (const PlayerResourceType& requirement : RequirementResourceList) {
    engine::SceneObject* row = templates.Instantiate("ResourceToUnlock", &GetSceneObject());
    if (!row) continue;
    // Sets the row to full size at its parent's origin, whatever the template holds.
    row->GetTransform().SetLocalScale(glm::vec3(1.0f));
    row->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    if (auto* icon = row->GetComponentInChildren<engine::Image>(true))
      icon->SetSprite(GameUtils::ResourceSprite(requirement.Type));
    engine::Text* text = row->GetComponentInChildren<engine::Text>(true);
    if (!text) continue;
    // A second requirement of the same kind gets its own row but replaces the first one's text in
    // the map.
    _resourceTexts[requirement.Type] = text;
    text->SetText(std::string("0/").append(std::to_string(requirement.Count)));
  }
}

engine::Text* CellUnlockerView::TextOf(ResourceType type) const {
  const auto found = _resourceTexts.find(type);
  return found == _resourceTexts.end() ? nullptr : found->second.Get();
}
