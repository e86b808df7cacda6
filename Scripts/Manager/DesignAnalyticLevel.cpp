/*
 * Sends a level event after checking it against the list of levels already reported in the
 * progress record.
 */
#include "Scripts/Manager/DesignAnalyticLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Manager/DataManager.h"
#include "engine/platform/Analytics.h"

namespace {

std::string_view NameOf(DesignAnalyticLevel::OutcomeType outcome) {
  return outcome == DesignAnalyticLevel::OutcomeType::Start ? "Start" : "Complete";
}

}  // namespace

void DesignAnalyticLevel::SendAnalytic() {
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  if (!record) return;
  // A reference, so that push_back below changes the saved record itself. Starts and completions
  // have separate lists.
  std::vector<int32_t>& sent =
      _outcome == OutcomeType::Start ? record->StartLevelSended : record->EndLevelSended;
  if (std::ranges::find(sent, _subcategory) != sent.end()) return;
  sent.push_back(_subcategory);
  DataManager::SavePlayerPrefs();
  // Level 3 with outcome Start gives "Level:3:Start".
  std::string name("Level:");
  name.append(std::to_string(_subcategory)).append(":").append(NameOf(_outcome));
  engine::Analytics::Current().DesignEvent(name);
}
