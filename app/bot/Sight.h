#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/physics/Bounds.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class Builder;
class InputOutputStorageRepresent;
class InvestRecord;
class ResourceArea;
class StackRepresenter;
class StorageBase;
class UnlockArea;

// What a player sees of the island: where things stand, what they hold and what they still
// want. Each call looks afresh; nothing here changes the game.
namespace sight {

using Counts = std::vector<std::pair<ResourceType, int32_t>>;

bool IsTrash(ResourceType kind);
std::string KindName(ResourceType kind);
// The ledger's count of a kind, as the game screen's counters show it.
int32_t Ledger(ResourceType kind);
// What is still owed, by kind (kinds paid off left out).
Counts Owed(const InvestRecord* record);
int32_t OwedOf(const InvestRecord* record, ResourceType kind);

// The object's trigger volume, where a visitor has to stand; none when it has none.
std::optional<engine::Bounds> TriggerOf(const engine::SceneObject& object);

struct Crate {
  InputOutputStorageRepresent* zone;
  bool output;
  // A machine's input, which its cycles empty again; a bin only ever fills.
  bool consumed;
};
std::vector<Crate> Crates(const engine::Scene& scene);
std::vector<StorageBase*> Piles(const engine::Scene& scene);
std::vector<UnlockArea*> Plots(const engine::Scene& scene);
std::vector<Builder*> Builders(const engine::Scene& scene);
// Trees and rocks standing (not cleared), each with the object that has the character swing.
struct Workable {
  ResourceArea* area;
  engine::SceneObject* start;
};
std::vector<Workable> Workables(const engine::Scene& scene);
// Piles with coins on them to pick up; a pile shows its coins, its storage does not count them.
std::vector<StackRepresenter*> CoinPiles(const engine::Scene& scene);
int32_t CoinsOn(const StackRepresenter& pile);
// As many coins as the pile holds: its house has stopped making more.
bool CoinPileFull(const StackRepresenter& pile);
engine::SceneObject* Station(const engine::Scene& scene);

// An interface element that is shown, by name; null otherwise.
engine::SceneObject* Shown(const engine::Scene& scene, std::string_view name);
// The text shown by the element of that name below the panel; empty when there is none.
std::string TextOf(const engine::SceneObject& panel, std::string_view name);

}  // namespace sight
