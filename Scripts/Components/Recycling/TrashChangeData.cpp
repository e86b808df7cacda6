/*
 * Looks up the exchange results for a level through an index built from the designer's list. The
 * index is built when the list field is loaded and again on creation, and has to be rebuilt if the
 * list changes afterwards, since it stores positions in that list.
 */
#include "Scripts/Components/Recycling/TrashChangeData.h"

#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void TrashChangeData::TrashChangeType::Fields(engine::FieldVisitor& v) {
  v.Field("Level", Level);
  v.Field("ChangeResult", ChangeResult);
}

void TrashChangeData::Fields(engine::FieldVisitor& v) {
  v.Field("ChangeOverLevelList", ChangeOverLevelList, [this] { return IndexLevels(); });
}

void TrashChangeData::OnCreate() {
  // A list the template gave is indexed already; one set in code is indexed here.
  if (std::string error = IndexLevels(); !error.empty())
    LogSystem::Log("Error: TrashChangeData on " + GetSceneObject().Name() + ": " + error +
                       "; only the first entry of that level counts",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

// The first entry of a level wins because emplace does not overwrite. Levels 1, 2, 1 give 1 at
// position 0 and 2 at position 1, and the text reports level 1; only the first duplicate is
// reported.
std::string TrashChangeData::IndexLevels() {
  _changeOverLevels.clear();
  std::string error;
  for (size_t i = 0; i < ChangeOverLevelList.size(); ++i) {
    const int32_t level = ChangeOverLevelList[i].Level;
    if (!_changeOverLevels.emplace(level, i).second && error.empty())
      error = "level " + std::to_string(level) + " is listed twice";
  }
  return error;
}

// The pointer leads into the list itself, so it holds only until the list is changed.
const TrashChangeData::TrashChangeType* TrashChangeData::GetChangeInfoOverLevel(
    int32_t level) const {
  const auto found = _changeOverLevels.find(level);
  if (found != _changeOverLevels.end()) return &ChangeOverLevelList[found->second];
  LogSystem::Log("Error: TrashChangeData on " + GetSceneObject().Name() +
                     " has no entry for level " + std::to_string(level),
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  return nullptr;
}
