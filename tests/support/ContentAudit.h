/*
 * Audits a level by comparing what its components declare, without playing it. Both public checks
 * start from the IslandProgression on the level's root and follow its conditions in order. One
 * compares report counts island by island; the other walks the level in stages, growing a single
 * set of obtainable kinds and testing each stage's prices against it. Component settings are
 * mostly read by field name from JSON, so the names used here must match those the components
 * declare.
 */
#pragma once

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Components/Content/ContentCheck.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/InteractableArea/ResourceItem.h"
#include "Scripts/Components/Island/CellStateChangeProgressionTrigger.h"
#include "Scripts/Components/Island/ComingSoonIslandProgression.h"
#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Island/StorageCollectionProgressionTrigger.h"
#include "Scripts/Components/Player/EquipmentUpgrader.h"
#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/Components/Resource/ResourceAreaDrop.h"
#include "Scripts/Components/Storage/GroundResourceElement.h"
#include "Scripts/Components/Unlock/Decoration.h"
#include "Scripts/Components/Unlock/House.h"
#include "Scripts/Components/Unlock/InvestRecord.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "engine/assets/JsonRecordWriter.h"
#include "engine/core/SceneObject.h"

// Checks of a whole level that the load does not make: that each island of the chain waits for
// what its triggers report, and that every price can be paid from what the islands up to it
// produce. They read each component's declared fields (as the loader would write them), so they
// see settings a component keeps to itself. Each gives the first problem as one line, or nothing.
class ContentAudit {
 public:
  // Per island of the chain, the reports its condition lists against those its triggers give.
  // The last island may wait for more than it holds: it is where the chain stops.
  static std::optional<std::string> ChainCountMismatch(const engine::SceneObject& level) {
    const IslandProgression* chain = level.GetComponent<IslandProgression>();
    if (!chain) return "the level's root has no IslandProgression";
    const auto& conditions = chain->Conditions();
    for (size_t i = 0; i < conditions.size(); ++i) {
      const Island* island = conditions[i].Island();
      if (!island) return "condition " + std::to_string(i) + " names no island";
      // Repeated kinds are counted: a condition listing one kind three times wants 3 of it.
      std::map<int64_t, int> wanted;
      for (const auto kind : conditions[i].Remaining()) ++wanted[static_cast<int64_t>(kind)];
      const std::map<int64_t, int> given = Reports(island->GetSceneObject());
      const bool last = i + 1 == conditions.size();
      for (const auto& [kind, count] : wanted) {
        const int held = given.contains(kind) ? given.at(kind) : 0;
        // With 3 wanted and 2 held, a middle island fails and the last one passes. With 4 held,
        // both fail, since the exception covers only too few reports.
        if (held == count || (last && held < count)) continue;
        return Where(*island, level) + ": its condition lists " + std::to_string(count) +
               " reports of " + ReportName(kind) + ", its triggers give " + std::to_string(held);
      }
      // The loop above visits only wanted kinds, so a kind that triggers give and the condition
      // omits shows up only here. The last island gets no exception in this direction.
      for (const auto& [kind, held] : given)
        if (!wanted.contains(kind))
          return Where(*island, level) + ": its triggers give " + std::to_string(held) +
                 " reports of " + ReportName(kind) + " that its condition never lists";
    }
    return std::nullopt;
  }

  // A price asks for a kind nothing produces on its island or an island before it: what the
  // new game grants, what piles, loose items, trees and rocks give, recyclers' outputs (of
  // inputs there are), houses' coins, decorations' rewards and the points of finished islands.
  static std::optional<std::string> UnpayablePrice(const engine::SceneObject& level,
                                                   const BaseDataScriptableObject& base) {
    const IslandProgression* chain = level.GetComponent<IslandProgression>();
    if (!chain) return "the level's root has no IslandProgression";
    // Conditions that name no island are skipped, so stage numbers count the islands in this list
    // and can differ from condition indices.
    std::vector<const engine::SceneObject*> islands;
    for (const auto& condition : chain->Conditions())
      if (condition.Island()) islands.push_back(&condition.Island()->GetSceneObject());

    // Kinds are only ever added, so whatever one stage supplies can pay for prices at all later
    // stages.
    std::set<int64_t> supply;
    for (const auto& granted : base.ResourceAvailableAtNewGame)
      if (granted.Count > 0) supply.insert(static_cast<int64_t>(granted.Type));
    // Kept across stages, because a recycler on an early island may get its input only from a
    // later one.
    std::vector<std::pair<int64_t, int64_t>> conversions;
    // Objects outside every island are there from the start; then island by island.
    for (size_t stage = 0; stage <= islands.size(); ++stage) {
      // Prices are gathered afresh per stage and tested after the whole stage has been read, so
      // the order of components within an island does not matter.
      std::vector<Price> prices;
      for (const engine::Component* component :
           level.GetComponentsInChildren<engine::Component>(true)) {
        // Every component has exactly one stage, so it is read once although the whole level is
        // scanned each time.
        if (StageOf(*component, islands) != stage) continue;
        Read(*component, base, supply, conversions, prices);
      }
      // Repeats until a pass adds nothing, because conversions can feed each other in any order.
      // With supply {1} and conversions 2 to 3, then 1 to 2, the first pass adds 2, the second
      // adds 3 and the third ends the loop. Cycles end too, since inserting a kind already present
      // does not count as growth.
      for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [from, to] : conversions)
          if (supply.contains(from)) grew |= supply.insert(to).second;
      }
      // Only the kind is tested, not the amount: one source of a kind covers a price of any size.
      for (const Price& price : prices)
        if (!supply.contains(price.kind))
          return ContentCheck::PathOf(price.owner->GetSceneObject(), level) + ": " + price.field +
                 ": asks for " + KindName(price.kind) +
                 ", which nothing on its island or before it produces";
      // Points come from finishing the island, so they are added after its own prices are tested
      // and can pay only from the next stage on. Stage 0 has no island, hence the guard and the
      // index one lower.
      if (stage > 0 && EcoPoints(*islands[stage - 1]->GetComponent<Island>()) > 0)
        supply.insert(static_cast<int64_t>(ResourceType::ECO_POINT));
    }
    return std::nullopt;
  }

 private:
  // The default-constructed enum value only selects the EnumEntries overload; its value is not
  // used.
  static std::string ReportName(int64_t kind) {
    return std::string(
        engine::FindEnumName(EnumEntries(IslandProgression_Message::ProgressionType{}), kind));
  }
  static std::string KindName(int64_t kind) {
    return std::string(engine::FindEnumName(EnumEntries(ResourceType{}), kind));
  }

  // Holds what the failure message needs. The owner is borrowed from the level, and the prices are
  // dropped at the end of their stage.
  struct Price {
    const engine::Component* owner;
    std::string field;
    int64_t kind;
  };

  // Fields takes its visitor on a non-const component because visitors receive values by mutable
  // reference; the cast relies on the writer leaving them unchanged. The text is parsed only after
  // Finish has closed the record.
  static nlohmann::ordered_json FieldsOf(const engine::Component& component) {
    std::string text;
    engine::JsonRecordWriter writer(text);
    const_cast<engine::Component&>(component).Fields(writer);
    writer.Finish();
    return nlohmann::ordered_json::parse(text);
  }

  static std::string Where(const Island& island, const engine::SceneObject& level) {
    return ContentCheck::PathOf(island.GetSceneObject(), level);
  }

  static std::map<int64_t, int> Reports(const engine::SceneObject& island) {
    std::map<int64_t, int> given;
    for (const auto* trigger :
         island.GetComponentsInChildren<CellStateChangeProgressionTrigger>(true)) {
      const nlohmann::ordered_json fields = FieldsOf(*trigger);
      for (const auto& entry : fields["_cellChangeStateDependencyList"])
        ++given[entry["ProgressionType"].get<int64_t>()];
    }
    using Kind = IslandProgression_Message::ProgressionType;
    // These two trigger types count as one report per component, whatever their fields say. Adding
    // keeps any reports of the same kind already counted from the cell triggers.
    given[static_cast<int64_t>(Kind::TrashCollected)] += static_cast<int>(
        island.GetComponentsInChildren<StorageCollectionProgressionTrigger>(true).size());
    given[static_cast<int64_t>(Kind::ComingSoon)] +=
        static_cast<int>(island.GetComponentsInChildren<ComingSoonIslandProgression>(true).size());
    // The additions above create entries even when the count is 0. Left in, they would make
    // ChainCountMismatch complain that triggers give 0 reports of a kind the condition never
    // lists.
    std::erase_if(given, [](const auto& entry) { return entry.second == 0; });
    return given;
  }

  static int64_t EcoPoints(const Island& island) {
    return FieldsOf(island)["_ecoPointsForComplete"].get<int64_t>();
  }

  // 0 for objects outside every island, else one past the index of the island they are on.
  static size_t StageOf(const engine::Component& component,
                        const std::vector<const engine::SceneObject*>& islands) {
    // Starts at the component's own object, so components on the island object itself belong to
    // it. If islands were nested, the nearest one would win.
    for (const engine::SceneObject* at = &component.GetSceneObject(); at; at = at->Parent()) {
      const auto found = std::find(islands.begin(), islands.end(), at);
      if (found != islands.end()) return static_cast<size_t>(found - islands.begin()) + 1;
    }
    return 0;
  }

  // Adds one component's contribution to the supply, the conversions or the prices. Nothing is
  // tested here, so the caller must read a whole stage before judging its prices.
  static void Read(const engine::Component& component, const BaseDataScriptableObject& base,
                   std::set<int64_t>& supply, std::vector<std::pair<int64_t, int64_t>>& conversions,
                   std::vector<Price>& prices) {
    // The null pointer argument only carries the type to test. The dynamic cast also accepts
    // classes derived from it.
    const auto is = [&component]<class T>(const T*) {
      return dynamic_cast<const T*>(&component) != nullptr;
    };
    // The value is const, so a key looked up with [] must exist; lookup does not create it.
    const nlohmann::ordered_json fields = FieldsOf(component);
    const auto give = [&supply](const nlohmann::ordered_json& kind) {
      // Kind 0 is never entered as a supply, nor is a field that holds no number.
      if (kind.is_number() && kind.get<int64_t>() != 0) supply.insert(kind.get<int64_t>());
    };
    const auto giveAmount = [&give](const nlohmann::ordered_json& amount) {
      // An amount that is not an object, or whose Count is missing or zero, supplies nothing.
      if (amount.is_object() && amount.value("Count", 0) > 0) give(amount["Type"]);
    };
    if (is(static_cast<const GroundResourceElement*>(nullptr))) give(fields["_resource"]);
    if (is(static_cast<const ResourceItem*>(nullptr))) give(fields["_resourceType"]);
    if (is(static_cast<const ResourceArea*>(nullptr))) giveAmount(fields["ResourceByHit"]);
    if (is(static_cast<const House*>(nullptr))) give(fields["_cashOutResource"]);
    if (is(static_cast<const Decoration*>(nullptr))) giveAmount(fields["_resourceToAdd"]);
    // The output is not supplied here: it becomes available only once the input is.
    if (is(static_cast<const TrashChanger*>(nullptr)))
      conversions.emplace_back(fields["InputResource"].get<int64_t>(),
                               fields["OutputResource"].get<int64_t>());
    if (is(static_cast<const ResourceAreaDrop*>(nullptr))) {
      // The component holds only an id; the kind is found through two tables, from collectable row
      // to dropping row. An id missing from either one supplies nothing.
      const auto row = base.CollectableResourceData->CollectableResources.find(
          fields["CollectableResourceId"].get<int32_t>());
      if (row == base.CollectableResourceData->CollectableResources.end()) return;
      const auto drop =
          base.DroppingResourceData->DroppingResources.find(row->second->DroppingResourceId);
      if (drop != base.DroppingResourceData->DroppingResources.end() &&
          drop->second->ResourceType.Count > 0)
        supply.insert(static_cast<int64_t>(drop->second->ResourceType.Type));
    }
    if (const auto* invest = dynamic_cast<const InvestRecord*>(&component)) {
      const auto& cost = invest->Data->RemainingInvestList;
      // Null entries and zero counts ask for nothing. The index goes into the field name so that
      // the message points at the exact entry.
      for (size_t i = 0; i < cost.size(); ++i)
        if (cost[i] && cost[i]->Count > 0)
          prices.push_back({&component, "Data.RemainingInvestList[" + std::to_string(i) + "]",
                            static_cast<int64_t>(cost[i]->Type)});
    }
    if (const auto* upgrader = dynamic_cast<const EquipmentUpgrader*>(&component)) {
      for (size_t i = 0; i < upgrader->EquipmentUpgradeList.size(); ++i)
        if (const auto& cost = upgrader->EquipmentUpgradeList[i].Cost)
          prices.push_back({&component, "EquipmentUpgradeList[" + std::to_string(i) + "].Cost",
                            static_cast<int64_t>(cost->Type)});
    }
  }
};
