/*
 * Keeps the player's resource counts in two lists, main and transaction, held in one
 * function-local static that the methods share. The first access through Map fills them from the
 * progress record and the new-game grant. Adding or spending then goes through one clamped update,
 * asks for a save and emits the new count. Completing a transaction replays its counts as
 * additions to the main list, while discarding only announces zeros; both end by emptying the
 * transaction list.
 */
#include "Scripts/Manager/ResourceManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Random.h"

namespace {

using Counts = ResourceManager::Counts;

Counts::iterator Find(Counts& counts, ResourceType type) {
  return std::find_if(counts.begin(), counts.end(),
                      [type](const auto& entry) { return entry.first == type; });
}

// Enters an absent kind with 0. The reference points into a vector, so entering another kind may
// invalidate it.
int32_t& Entry(Counts& counts, ResourceType type) {
  auto it = Find(counts, type);
  if (it == counts.end()) return counts.emplace_back(type, 0).second;
  return it->second;
}

// Upper bound of the zero announcements in Init; a kind valued above it would get none.
constexpr int32_t kLastKind = static_cast<int32_t>(ResourceType::ORGANIC);

// A count after a change: at most the int32 range instead of wrapping round (a saved 2147483647
// plus 5 stays 2147483647 rather than become a large debt in the file), and never below 0.
int32_t ChangedCount(int32_t held, int64_t change) {
  // The sum is taken in 64 bits, so it cannot wrap before the clamp: 3 held with a change of -5
  // gives -2, stored as 0.
  return static_cast<int32_t>(
      std::clamp<int64_t>(held + change, 0, std::numeric_limits<int32_t>::max()));
}

// The player can never owe a resource: a negative saved count (an edited file) is 0.
int32_t SavedCount(const PlayerResourceType& entry) {
  if (entry.Count >= 0) return entry.Count;
  const auto kind = static_cast<int64_t>(entry.Type);
  const std::string_view name = engine::FindEnumName(EnumEntries(entry.Type), kind);
  LogSystem::Log("Saved Resources count " + std::to_string(entry.Count) + " of " +
                     (name.empty() ? std::to_string(kind) : std::string(name)) +
                     " is negative; taken as 0",
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
  return 0;
}

}  // namespace

ResourceManager::Ledger& ResourceManager::State() {
  static Ledger ledger;
  return ledger;
}

ResourceManager::Counts& ResourceManager::Map(bool transaction) {
  Ledger& ledger = State();
  // Init sets both lists before it announces anything, so testing one is enough, and a call that
  // comes back here during Init does not start it again.
  if (!ledger.resources) Init();
  return transaction ? *ledger.resourcesTransaction : *ledger.resources;
}

void ResourceManager::Announce(ResourceType type, int32_t count, bool transaction, bool isAdd) {
  UpdateResource_Message message(type, count, transaction, isAdd);
  GEMP::Emit(GEMP::Events::UpdateResource, &message);
}

void ResourceManager::Init() {
  Ledger& ledger = State();
  ledger.resources.emplace();
  ledger.resourcesTransaction.emplace();
  // These zeros are only announced, not entered, so the kinds stay absent for the grant below.
  for (int32_t kind = 0; kind <= kLastKind; ++kind)
    Announce(static_cast<ResourceType>(kind), 0, false, false);
  if (const PlayerPrefsDataObject* record = DataManager::PlayerData()) {
    for (const auto& entry : record->Resources) {
      const int32_t count = SavedCount(*entry);
      // Assigned rather than added: if a kind is saved twice, the later record wins.
      Entry(*ledger.resources, entry->Type) = count;
      Announce(entry->Type, count, false, false);
    }
  }
  if (const BaseDataScriptableObject* base = DataManager::BaseDataSO())
    AddBaseResource(base->ResourceAvailableAtNewGame);
}

void ResourceManager::AddBaseResource(const std::vector<PlayerResourceType>& resourceList) {
  for (const PlayerResourceType& entry : resourceList) {
    Counts& resources = *State().resources;
    // Presence decides, not amount: a kind saved with 0 gets no second grant, and a kind repeated
    // in the list is granted once.
    if (Find(resources, entry.Type) == resources.end()) AddResourceByType(entry, false);
  }
}

std::vector<std::shared_ptr<PlayerResourceType>> ResourceManager::GetResourceForSave() {
  std::vector<std::shared_ptr<PlayerResourceType>> list;
  for (const auto& [type, count] : Map(false))
    list.push_back(std::make_shared<PlayerResourceType>(type, count));
  return list;
}

bool ResourceManager::HasResourceByType(ResourceType type, int32_t count, bool transaction) {
  Counts& counts = Map(transaction);
  const auto it = Find(counts, type);
  // An absent kind fails even for a count of 0, whereas GetResourceCountByType reports it as 0.
  return it != counts.end() && it->second >= count;
}

bool ResourceManager::HasResourceByType(const PlayerResourceType& resource, bool transaction) {
  return HasResourceByType(resource.Type, resource.Count, transaction);
}

int32_t ResourceManager::GetResourceCountByType(ResourceType type, bool transaction) {
  Counts& counts = Map(transaction);
  const auto it = Find(counts, type);
  return it == counts.end() ? 0 : it->second;
}

void ResourceManager::AddResourceByType(ResourceType type, int32_t count, bool transaction) {
  int32_t& entry = Entry(Map(transaction), type);
  entry = ChangedCount(entry, count);
  DataManager::SaveSoon();
  // Listeners receive the resulting total, not the amount added: 40 plus 5 announces 45.
  Announce(type, entry, transaction, true);
}

void ResourceManager::AddResourceByType(const PlayerResourceType& resource, bool transaction) {
  AddResourceByType(resource.Type, resource.Count, transaction);
}

bool ResourceManager::SpendResourceByType(ResourceType type, int32_t count, bool clamp,
                                          bool transaction) {
  // Must come before Entry, which would make an absent kind present and so change the answer for a
  // count of 0.
  const bool enough = HasResourceByType(type, count, transaction);
  int32_t& entry = Entry(Map(transaction), type);
  if (!clamp && !enough) return false;
  // Widened before negating, since the lowest int32 has no positive counterpart. With clamp,
  // spending 5 of 3 leaves 0 and returns false.
  entry = ChangedCount(entry, -static_cast<int64_t>(count));
  DataManager::SaveSoon();
  Announce(type, entry, transaction, !transaction);
  return enough;
}

void ResourceManager::SpendResourceByType(const PlayerResourceType& resource, bool clamp,
                                          bool transaction) {
  SpendResourceByType(resource.Type, resource.Count, clamp, transaction);
}

void ResourceManager::CompleteTransaction() {
  // Copied: AddResourceByType may reach listeners that read the ledger.
  const Counts pending = Map(true);
  // With 10 in the main list and 4 pending, this announces 14 for the main count, then 0 for the
  // transaction.
  for (const auto& [type, count] : pending) {
    AddResourceByType(type, count, false);
    Announce(type, 0, true, false);
  }
  Map(true).clear();
}

void ResourceManager::DiscardTransaction() {
  const Counts pending = Map(true);
  for (const auto& [type, count] : pending) Announce(type, 0, true, false);
  // Removes the entries rather than zeroing them, so the kinds are absent again.
  Map(true).clear();
}

// Takes only the kind from the record, ignoring its count, and leaves the ledger alone. A range of
// (2, 5) yields 2, 3 or 4.
std::shared_ptr<PlayerResourceType> ResourceManager::GetRandomCountResource(
    const PlayerResourceType& type, glm::ivec2 randomCount) {
  return std::make_shared<PlayerResourceType>(type.Type,
                                              engine::Random::Range(randomCount.x, randomCount.y));
}

void ResourceManager::ResetForTests() {
  // Leaves both optionals empty without announcing it, so the next call through Map runs Init
  // again.
  State() = Ledger{};
}
