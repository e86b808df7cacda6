/*
 * Checks a built tree of content for faults that only show when several objects are compared.
 * LoadProblem, the function the registry is given, runs the hash, cycle and price checks in turn
 * and stops at the first problem. Each check walks the components under the root and reports
 * through At, which turns the object into a path. Nothing is changed or kept between calls.
 */
#include "Scripts/Components/Content/ContentCheck.h"

#include <map>
#include <set>
#include <vector>

#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/InvestRecord.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "Scripts/Components/Unlock/UnlockBase.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {

using Problem = ContentCheck::Problem;

engine::TemplateError At(const engine::SceneObject& object, const engine::SceneObject& root,
                         std::string field, std::string message) {
  return {"", ContentCheck::PathOf(object, root), std::move(field), std::move(message)};
}

// The first hash met twice among the components of type T, by the hash each one gives.
template <class T, class HashOf>
Problem RepeatedAmong(const engine::SceneObject& root, HashOf hashOf, const char* field) {
  // Maps each hash to the first object that carried it, so that a later repeat can name both.
  std::map<std::string, const engine::SceneObject*> owners;
  for (const T* component : root.GetComponentsInChildren<T>(true)) {
    const std::string& hash = hashOf(*component);
    // Objects without a hash are not compared with each other, so several may lack one.
    if (hash.empty()) continue;
    const engine::SceneObject& object = component->GetSceneObject();
    // When the hash is already there, emplace keeps the earlier entry, and first->second is the
    // object met before this one.
    const auto [first, added] = owners.emplace(hash, &object);
    if (added) continue;
    return At(object, root, field,
              "the hash \"" + hash + "\" is also that of " +
                  ContentCheck::PathOf(*first->second, root) +
                  "; the two would share one saved record");
  }
  return std::nullopt;
}

// The loop of followed objects that leads from start back to start, or empty.
std::vector<const UnlockBase*> LoopFrom(const UnlockBase& start) {
  // Follows the links until they end or reach an object already seen, so the walk stops even on a
  // loop that does not contain start. With D -> A -> B -> A, starting at D stops at the second A,
  // which is not D, and gives an empty result; starting at A gives A, B.
  std::vector<const UnlockBase*> walked;
  std::set<const UnlockBase*> seen;
  for (const UnlockBase* at = &start; at && seen.insert(at).second; at = at->PredicatCell.Get())
    walked.push_back(at);
  // Null when the chain ended, otherwise the object that was met again. walked holds at least
  // start, so back() is valid.
  const UnlockBase* last = walked.back()->PredicatCell.Get();
  if (last != &start) return {};
  return walked;
}

// Adds up the positive counts and passes over null entries: 5, null and 3 make 8.
int32_t TotalCost(const InvestRecord& invest) {
  int32_t total = 0;
  for (const auto& entry : invest.Data->RemainingInvestList)
    if (entry && entry->Count > 0) total += entry->Count;
  return total;
}

}  // namespace

std::string ContentCheck::PathOf(const engine::SceneObject& object,
                                 const engine::SceneObject& root) {
  std::vector<const std::string*> names{&object.Name()};
  // Climbs to root, or to the topmost parent if root is not above the object. For root itself the
  // path is its own name.
  for (const engine::SceneObject* at = &object; at != &root && at->Parent();) {
    at = at->Parent();
    names.push_back(&at->Name());
  }
  std::string path;
  // The names were gathered from the object upwards, so they are joined in reverse.
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    path.append(path.empty() ? "" : "/").append(**name);
  return path;
}

Problem ContentCheck::RepeatedHash(const engine::SceneObject& root) {
  // Entities and storages are compared apart, as they are saved in separate lists: an EntityData
  // and a storage may have the same hash.
  if (Problem entity = RepeatedAmong<EntityData>(
          root, [](const EntityData& data) -> const std::string& { return data.CurrentData->Hash; },
          "CurrentData.Hash"))
    return entity;
  return RepeatedAmong<StorageBase>(
      root, [](const StorageBase& storage) -> const std::string& { return storage.Hash; }, "Hash");
}

Problem ContentCheck::RuleCycle(const engine::SceneObject& root) {
  // Every cell is tried as a start, because LoopFrom reports a loop only from one of its own
  // members.
  for (const UnlockBase* cell : root.GetComponentsInChildren<UnlockBase>(true)) {
    const std::vector<const UnlockBase*> loop = LoopFrom(*cell);
    if (loop.empty()) continue;
    std::string round;
    // The starting object is written again at the end, so a loop of two reads "A -> B -> A".
    for (const UnlockBase* member : loop) round += PathOf(member->GetSceneObject(), root) + " -> ";
    return At(cell->GetSceneObject(), root, "PredicatCell",
              "the rules follow each other round: " + round + PathOf(cell->GetSceneObject(), root));
  }
  return std::nullopt;
}

Problem ContentCheck::BadPrice(const engine::SceneObject& root) {
  for (const InvestRecord* invest : root.GetComponentsInChildren<InvestRecord>(true)) {
    const ResourceAmountList& cost = invest->Data->RemainingInvestList;
    for (size_t i = 0; i < cost.size(); ++i) {
      // Null entries are skipped here, as they are in TotalCost.
      if (!cost[i] || cost[i]->Count > 0) continue;
      return At(invest->GetSceneObject(), root,
                "Data.RemainingInvestList[" + std::to_string(i) + "].Count",
                "a cost must be 1 or more, got " + std::to_string(cost[i]->Count));
    }
  }
  for (const UnlockArea* area : root.GetComponentsInChildren<UnlockArea>(true)) {
    const StorageBase* storage = area->CountStorage();
    const InvestRecord* invest = area->UnlockEntityData.Get();
    // Only a storage larger than the price is refused: for a price of 8, a capacity of 10 fails,
    // while 8 or 6 passes. Areas lacking a storage or an investment have nothing to compare.
    if (!storage || !invest || storage->Capacity <= TotalCost(*invest)) continue;
    return At(area->GetSceneObject(), root, "_countStorage",
              "its storage holds " + std::to_string(storage->Capacity) +
                  " items but the price is " + std::to_string(TotalCost(*invest)) +
                  ", so it would never be full and the object never open");
  }
  return std::nullopt;
}

Problem ContentCheck::LoadProblem(const engine::SceneObject& root) {
  if (Problem hash = RepeatedHash(root)) return hash;
  if (Problem cycle = RuleCycle(root)) return cycle;
  return BadPrice(root);
}

void ContentCheck::Register(engine::ComponentRegistry& registry) {
  registry.AddTreeCheck("ContentCheck", &ContentCheck::LoadProblem);
}
