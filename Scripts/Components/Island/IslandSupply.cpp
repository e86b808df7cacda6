/*
 * Compares what the level still holds with what its unopened investments still ask for, counted in
 * the kinds the recyclers finally make. The conversion map is built first, because held items and
 * ledger counts must be turned into those end kinds before they can be set against the asks. The
 * asks are then summed island by island in chain order, and the first sum above the held count
 * gives the returned line. No state is kept between calls, so each answer reflects the scene at
 * that moment.
 */
#include "Scripts/Components/Island/IslandSupply.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestRecord.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

using Counts = std::map<ResourceType, int64_t>;

// What each kind becomes through the level's recyclers, followed to the end of the chain.
std::map<ResourceType, ResourceType> Conversions(engine::Scene& scene) {
  std::map<ResourceType, ResourceType> into;
  for (const TrashChanger* machine : scene.FindObjectsOfType<TrashChanger>(true))
    if (machine->InputResource != ResourceType::NONE &&
        machine->OutputResource != ResourceType::NONE)
      into[machine->InputResource] = machine->OutputResource;
  // Follows each output to its end kind: if kind 1 becomes 2 and 2 becomes 3, the entry for 1 ends
  // as 3. A pair that turn into each other stop at once, since the next step would lead back to
  // the entry's own kind; the step limit ends loops that never return to it.
  for (auto& [from, to] : into)
    for (size_t step = 0; step < into.size() && into.contains(to) && into.at(to) != from; ++step)
      to = into.at(to);
  return into;
}

// Every item outside the pay-in areas' bins, and the ledger's counts of the kinds in question,
// each counted as what it becomes.
Counts Held(engine::Scene& scene, const std::map<ResourceType, ResourceType>& into) {
  std::set<const StorageBase*> paidIn;
  for (const UnlockArea* area : scene.FindObjectsOfType<UnlockArea>(true))
    if (const StorageBase* storage = area->CountStorage()) paidIn.insert(storage);
  Counts held;
  const auto add = [&](ResourceType kind, int64_t count) {
    const auto converted = into.find(kind);
    held[converted == into.end() ? kind : converted->second] += count;
  };
  for (const StorageBase* storage : scene.FindObjectsOfType<StorageBase>(true)) {
    if (paidIn.contains(storage)) continue;
    for (const StorageBase::InventoryItem& item : storage->CurrentResourceList)
      if (!item.IsFree()) add(item.Type(), 1);
  }
  // A set, so a kind that is one recycler's output and another's input has its ledger count added
  // once, not twice.
  std::set<ResourceType> kinds;
  for (const auto& [from, to] : into) kinds.insert({from, to});
  for (const ResourceType kind : kinds)
    add(kind, ResourceManager::GetResourceCountByType(kind, false));
  return held;
}

struct Asks {
  const Island* island = nullptr;
  std::string name;
  Counts owed;
};

}  // namespace

std::set<ResourceType> IslandSupply::AskedKinds(engine::Scene& scene) {
  std::set<ResourceType> asked;
  for (const InvestRecord* invest : scene.FindObjectsOfType<InvestRecord>(true)) {
    const EntityData* invested = invest->InvestedEntityData.Get();
    if (!invested || invested->CurrentData->State == UnlockState::Open) continue;
    for (const auto& entry : invest->RemainingInvestList())
      if (entry && entry->Count > 0) asked.insert(entry->Type);
  }
  for (const auto& [from, to] : Conversions(scene))
    if (asked.contains(to)) asked.insert(from);
  return asked;
}

std::string IslandSupply::Shortfall(engine::Scene& scene) {
  const std::map<ResourceType, ResourceType> into = Conversions(scene);
  // Only end kinds are compared, as Held counts a recycler's inputs under what they become.
  // Without a recycler the set is empty and so is the answer.
  std::set<ResourceType> checked;
  for (const auto& [from, to] : into) checked.insert(to);
  if (checked.empty()) return {};

  std::vector<Asks> islands;
  for (const InvestRecord* invest : scene.FindObjectsOfType<InvestRecord>(true)) {
    const EntityData* invested = invest->InvestedEntityData.Get();
    if (!invested || invested->CurrentData->State == UnlockState::Open) continue;
    const Island* island = invested->GetComponentInParent<Island>(true);
    auto found = std::ranges::find(islands, island, &Asks::island);
    if (found == islands.end()) {
      islands.push_back({island, island ? island->GetSceneObject().Name() : "of no island", {}});
      // The push may move the vector's storage, which would leave the old iterator dangling, so it
      // is taken again.
      found = islands.end() - 1;
    }
    for (const auto& entry : invest->RemainingInvestList())
      if (entry && entry->Count > 0 && checked.contains(entry->Type))
        found->owed[entry->Type] += entry->Count;
  }
  // In chain order; objects of no island last.
  std::ranges::stable_sort(islands, [](const Asks& a, const Asks& b) {
    // IslandProgression numbers its islands from 1 as it is created; before that they all read 0
    // and the stable sort leaves them in the order they were found.
    const int32_t first = a.island ? a.island->LevelNumber() : INT32_MAX;
    const int32_t second = b.island ? b.island->LevelNumber() : INT32_MAX;
    return first < second;
  });

  const Counts held = Held(scene, into);
  // Runs on across the islands instead of starting over at each: with 10 held, asks of 6 and then
  // 5 give 6, which is covered, then 11, which is not, so the second island is named.
  Counts owedSoFar;
  for (const Asks& asks : islands) {
    for (const auto& [kind, owed] : asks.owed) {
      owedSoFar[kind] += owed;
      // A kind with no entry in held counts as 0, so the first ask for it is already a shortfall.
      const int64_t has = held.contains(kind) ? held.at(kind) : 0;
      if (owedSoFar[kind] <= has) continue;
      return "Supply check: the island " + asks.name + " still asks for " +
             std::to_string(owedSoFar[kind]) + " " + ItemResource::KindName(kind) +
             " with the islands before it, but the level holds only " + std::to_string(has);
    }
  }
  return {};
}
