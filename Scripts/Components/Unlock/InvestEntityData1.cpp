/*
 * Binds the cost to the entry of the saved progress and brings a loaded remainder back within the
 * current price. Data stays the price to compare with, while payments go to the record chosen in
 * Init.
 */
#include "Scripts/Components/Unlock/InvestEntityData1.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/LogSystem.h"

namespace {

// The price of the kind as edited: its first entry's count, 0 when the price lists none.
int32_t PriceOf(const InvestResourceEntityDataBase& price, ResourceType type) {
  for (const auto& entry : price.RemainingInvestList)
    if (entry && entry->Type == type) return entry->Count;
  return 0;
}

}  // namespace

void InvestEntityData1::OnStart() {
  Init();
}

void InvestEntityData1::Init() {
  const std::string hash = InvestedHash();
  PlayerPrefsDataObject* save = DataManager::PlayerData();
  // Has to be asked before FindOrAdd, after which an entry exists either way and a loaded one
  // could not be told from a new one.
  const bool saved = save && !hash.empty() && save->UnlockEntityDataList.Find(hash);
  _currentData = save ? save->UnlockEntityDataList.FindOrAdd(hash, Data) : Data;
  if (saved) ClampToPrice();
  GroupAnimations();
}

void InvestEntityData1::ClampToPrice() {
  std::string changed;
  ResourceAmountList& list = _currentData->RemainingInvestList;
  for (const auto& entry : list) {
    if (!entry) continue;
    const int32_t price = PriceOf(*Data, entry->Type);
    // With a price of 50, a saved 80 becomes 50 and a saved 30 stays. A kind the price no longer
    // lists has price 0, so its count becomes 0 and the entry is erased below.
    if (entry->Count <= price) continue;
    changed.append(changed.empty() ? "" : ", ").append(ItemResource::KindName(entry->Type));
    changed.append(" ").append(std::to_string(entry->Count)).append(" to ");
    changed.append(std::to_string(price));
    entry->Count = price;
  }
  // Also drops null entries and those saved at 0 or less, which are not mentioned in the log line.
  std::erase_if(list, [](const auto& entry) { return !entry || entry->Count <= 0; });
  if (changed.empty()) return;
  std::string line = "Saved investment of \"";
  line.append(_currentData->Hash).append("\" owed more than its price; taken as the price: ");
  line.append(changed);
  LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}
