/*
 * Counts down what an island still waits for by striking reports off a list.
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
  if (found == _levelProgressionList.end()) return;
  _levelProgressionList.erase(found);
  if (_levelProgressionList.empty()) OnComplete.Invoke();
}

// Matches are used up in a copy of `saved`: a list of A, A, B against a saved A, B, B keeps A, B.
// An emptied list raises no OnComplete here, only CheckProgression does that.
void CompleteIslandCondition::KeepOnly(const std::vector<ProgressionType>& saved) {
  std::vector<ProgressionType> left = saved;
  std::vector<ProgressionType> kept;
  for (const ProgressionType type : _levelProgressionList) {
    const auto found = std::ranges::find(left, type);
    if (found == left.end()) continue;
    left.erase(found);
    kept.push_back(type);
  }
  _levelProgressionList = std::move(kept);
}
