/*
 * Keeps a paid total per kind and writes it beside the full cost. Init works the totals out from
 * the cost and the debt and ties kinds to texts, AddValue raises one total, and both end in
 * Refresh, which rewrites every line.
 */
#include "Scripts/Components/Building/BuildingProgressView.h"

#include <string>

#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void BuildingProgressView::Fields(engine::FieldVisitor& v) {
  v.Field("Texts", Texts);
}

void BuildingProgressView::Init(const std::vector<PlayerResourceType>& defaultValue,
                                const std::vector<PlayerResourceType>& currentValue) {
  _defaultNeadedResource = defaultValue;
  _resourceRepresentations.clear();
  _paid.clear();
  if (defaultValue.size() > Texts.size())
    LogSystem::Log("Error: BuildingProgressView on " + GetSceneObject().Name() + " has " +
                       std::to_string(Texts.size()) + " texts for " +
                       std::to_string(defaultValue.size()) + " needed kinds",
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
  // Stops at the shorter list, so spare texts are left untouched.
  for (size_t i = 0; i < defaultValue.size() && i < Texts.size(); ++i)
    _resourceRepresentations[defaultValue[i].Type] = Texts[i];
  // Paid is needed less owed: a cost of 50 with 20 still owed starts at 30. A kind absent from
  // currentValue counts as fully paid.
  for (const PlayerResourceType& needed : defaultValue) _paid[needed.Type] += needed.Count;
  for (const PlayerResourceType& owed : currentValue) _paid[owed.Type] -= owed.Count;
  Refresh();
}

void BuildingProgressView::AddValue(ResourceType type, int32_t value) {
  // A kind outside the cost list is added up but shows nowhere, as Refresh walks the cost list.
  _paid[type] += value;
  Refresh();
}

void BuildingProgressView::Refresh() {
  for (const PlayerResourceType& needed : _defaultNeadedResource) {
    const auto shown = _resourceRepresentations.find(needed.Type);
    engine::Text* text = shown == _resourceRepresentations.end() ? nullptr : shown->second.Get();
    if (!text) continue;
    std::string line = CommonUtils::ToHumanizeString(_paid[needed.Type]);
    line.append("/").append(CommonUtils::ToHumanizeString(needed.Count));
    text->SetText(std::move(line));
  }
}
