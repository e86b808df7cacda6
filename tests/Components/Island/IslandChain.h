#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Interfaces/Messages/ProgressionMessages.h"
#include "Scripts/System/GEMP.h"

// A level of islands made from the shipped pieces, for tests of the chain. Island K is
// "IslandK" with the rising animator (its "Land" below it) and a resident, a folding factory and
// fireworks; its blockers are box colliders under "WallsK": "ClosedK" (standing at first),
// "EntryK" (its input side) and "ExitK" (its output side). "BridgeK", the bridge onto it, stands
// beside it under the level root.
struct IslandChain {
  using Type = IslandProgression_Message::ProgressionType;

  // One list of progression names per island, as a template writes them; `more` are further
  // children of the level root, which also starts the level's cells.
  static std::string Level(const std::vector<std::vector<std::string>>& conditions,
                           const std::string& more = "") {
    std::string list;
    std::string children;
    for (size_t i = 0; i < conditions.size(); ++i) {
      std::string kinds;
      for (const std::string& kind : conditions[i]) {
        if (!kinds.empty()) kinds += ", ";
        kinds += '"';
        kinds += kind;
        kinds += '"';
      }
      const std::string condition = std::string(R"({"_levelProgressionList": [)")
                                        .append(kinds)
                                        .append(R"(], "_currentIsland": {"ref": "i{k}"}})");
      list.append(list.empty() ? "" : ", ").append(Numbered(condition, i + 1));
      children.append(children.empty() ? "" : ", ").append(Numbered(kIsland, i + 1));
    }
    return std::string(R"({"name": "Level", "components": [{"type": "CellInitializer"},
        {"type": "IslandProgression", "fields": {"_completeIslandConditionList": [)")
        .append(list)
        .append("]}}], \"children\": [")
        .append(children)
        .append(more)
        .append("]}");
  }

  // A plot "PlotK" saved under hash "plotK" (its EntityData's id "plotKData") that reports
  // ObjectBuilded when it opens; `more` starts with a comma.
  static std::string Plot(int k, const std::string& state) {
    return Numbered(R"(, {"name": "Plot{k}", "components": [
        {"type": "EntityData", "id": "plot{k}Data", "fields": {"CurrentData": {"Hash": "plot{k}",
          "State": ")",
                    static_cast<size_t>(k))
        .append(state)
        .append(Numbered(R"("}}},
        {"type": "Cell", "id": "plot{k}", "fields": {"CellData": {"ref": "plot{k}Data"}}},
        {"type": "CellStateChangeProgressionTrigger", "fields": {"_cell": {"ref": "plot{k}"},
          "_cellChangeStateDependencyList": [{"PredicatState": "Open", "ProgressionType": "ObjectBuilded"}]}}]})",
                         static_cast<size_t>(k)));
  }

  static void Report(Type type) { GEMP::Emit(IslandProgression_Message(type)); }
  static void LoadingComplete() { GEMP::Emit(LoadingComplete_Message()); }

 private:
  static constexpr std::string_view kIsland = R"(
    {"name": "Island{k}", "id": "i{k}", "components": [
      {"type": "Animator", "id": "rise{k}", "fields": {"controller": "IslandRise"}},
      {"type": "Island", "fields": {"_ecoPointsForComplete": {k}0,
        "BridgeAnimator": {"ref": "bridge{k}"}, "IslandAnimator": {"ref": "rise{k}"},
        "CollidersParent": {"ref": "walls{k}"}, "_inputColliders": [{"ref": "entry{k}"}],
        "_outputColliders": [{"ref": "exit{k}"}], "_particles": {"ref": "fireworks{k}"},
        "_delayBeforeNextIsland": 1.0}}],
     "children": [
      {"name": "Land", "children": [
        {"template": "Resident", "name": "Resident{k}"},
        {"template": "FoldingFactory", "name": "Factory{k}"}]},
      {"name": "Walls{k}", "id": "walls{k}", "children": [
        {"name": "Closed{k}", "components": [{"type": "BoxCollider"}]},
        {"name": "Entry{k}", "id": "entry{k}", "active": false, "components": [{"type": "BoxCollider"}]},
        {"name": "Exit{k}", "id": "exit{k}", "active": false, "components": [{"type": "BoxCollider"}]}]},
      {"template": "Fireworks", "name": "Fireworks{k}", "id": "fireworks{k}"}]},
    {"template": "Bridge", "name": "Bridge{k}", "id": "bridge{k}"})";

  static std::string Numbered(std::string_view text, size_t k) {
    std::string out(text);
    const std::string number = std::to_string(k);
    for (size_t at = out.find("{k}"); at != std::string::npos; at = out.find("{k}", at))
      out.replace(at, 3, number);
    return out;
  }
};
