/*
 * Uses the configured list itself as the record of what is still awaited, so progress shrinks it.
 */
#include "Scripts/Components/Island/CompleteIslandCondition.h"

#include <algorithm>

#include "Scripts/Components/Island/Island.h"
#include "engine/assets/FieldVisitor.h"

void CompleteIslandCondition::Fields(engine::FieldVisitor& v) {
  v.Field("_levelProgressionList", _levelProgressionList);
  v.Field("_currentIsland", _currentIsland);
}

void CompleteIslandCondition::CheckProgression(ProgressionType type) {
  const auto found = std::ranges::find(_levelProgressionList, type);
  // A list that is empty from the start also ends here, so such a condition never completes.
  if (found == _levelProgressionList.end()) return;
  // Only one match goes: a kind listed twice needs two reports.
  _levelProgressionList.erase(found);
  if (_levelProgressionList.empty()) OnComplete.Invoke();
}
