/*
 * Finds components of a given type in the scene and keeps those whose present state matters to a
 * player. Owed decides what counts as unpaid for OwedOf, Plots and Builders, and CoinsOn does the
 * same for CoinPiles and CoinPileFull. Nothing is cached, and the pointers returned refer to the
 * scene's own objects, so they are of use only while those objects exist.
 */
#include "app/bot/Sight.h"

#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/InteractableArea/StartInteractingArea.h"
#include "Scripts/Components/Player/EquipmentUpgrader.h"
#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Storage/StorageGarbage.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace sight {

// Goes by the enum name's prefix, so a new kind whose name starts this way counts as trash with no
// change here.
bool IsTrash(ResourceType kind) {
  return KindName(kind).starts_with("TRASH");
}

// These names are also the ledger keys in the run report, so renaming an enum entry changes that
// output.
std::string KindName(ResourceType kind) {
  return std::string(engine::FindEnumName(EnumEntries(kind), static_cast<int64_t>(kind)));
}

int32_t Ledger(ResourceType kind) {
  return ResourceManager::GetResourceCountByType(kind, false);
}

// A missing record or missing data owes nothing, just like one fully paid. A kind listed twice
// stays as two entries.
Counts Owed(const InvestRecord* record) {
  Counts owed;
  if (!record || !record->Data) return owed;
  for (const auto& entry : record->Data->RemainingInvestList)
    if (entry && entry->Count > 0) owed.emplace_back(entry->Type, entry->Count);
  return owed;
}

// Adds up repeated entries: 3 and 2 of the same kind give 5. A kind that is not owed gives 0.
int32_t OwedOf(const InvestRecord* record, ResourceType kind) {
  int32_t total = 0;
  for (const auto& [type, count] : Owed(record))
    if (type == kind) total += count;
  return total;
}

// Takes the first trigger that is active and enabled; further ones on the same object are ignored.
std::optional<engine::Bounds> TriggerOf(const engine::SceneObject& object) {
  for (engine::Collider* collider : object.GetComponents<engine::Collider>())
    if (collider->IsTrigger() && collider->IsActiveAndEnabled()) return collider->GetBounds();
  return std::nullopt;
}

std::vector<Crate> Crates(const engine::Scene& scene) {
  std::vector<Crate> crates;
  for (auto* zone : scene.FindObjectsOfType<InputOutputStorageRepresent>()) {
    if (!zone->Storage()) continue;
    // The direction is read from the object's exact name, so renaming it in the scene would turn
    // an output into an input.
    const bool output = zone->GetSceneObject().Name() == "Output";
    // The machine may sit on an ancestor of the zone, so the search goes up the hierarchy.
    const bool machine = zone->GetSceneObject().GetComponentInParent<TrashChanger>() != nullptr;
    crates.push_back({zone, output, machine && !output});
  }
  return crates;
}

std::vector<StorageBase*> Piles(const engine::Scene& scene) {
  std::vector<StorageBase*> piles;
  for (auto* pile : scene.FindObjectsOfType<StorageGarbage>())
    if (!pile->IsEmpty()) piles.push_back(pile);
  return piles;
}

std::vector<UnlockArea*> Plots(const engine::Scene& scene) {
  std::vector<UnlockArea*> plots;
  // A plot with nothing left to pay drops out of the list.
  for (auto* plot : scene.FindObjectsOfType<UnlockArea>())
    if (!Owed(plot->UnlockEntityData.Get()).empty()) plots.push_back(plot);
  return plots;
}

std::vector<Builder*> Builders(const engine::Scene& scene) {
  std::vector<Builder*> builders;
  // A builder must be both active and still owed something.
  for (auto* builder : scene.FindObjectsOfType<Builder>())
    if (builder->IsActiveAndEnabled() && !Owed(builder->InvestEntityData.Get()).empty())
      builders.push_back(builder);
  return builders;
}

std::vector<Workable> Workables(const engine::Scene& scene) {
  std::vector<Workable> standing;
  for (auto* area : scene.FindObjectsOfType<ResourceArea>()) {
    if (area->IsOutOfPlay()) continue;
    engine::Transform* root = area->GetSceneObject().GetTransform().Parent();
    if (!root) continue;
    // The start area is searched for below the shared parent, since it need not be under the
    // resource area itself. An area without a parent or a start area is left out, as there would
    // be nowhere to send the character.
    auto* start = root->GetSceneObject().GetComponentInChildren<StartInteractingArea>();
    if (start) standing.push_back({area, &start->GetSceneObject()});
  }
  return standing;
}

// Sums the heights of all stacks: 10, 10 and 4 give 24.
int32_t CoinsOn(const StackRepresenter& pile) {
  size_t coins = 0;
  for (const StackRepresenter::VerticalStack& stack : pile.VerticalStacks())
    coins += stack.ElementStack.size();
  return static_cast<int32_t>(coins);
}

// A pile without storage has no limit to compare with and is never full.
bool CoinPileFull(const StackRepresenter& pile) {
  return pile.Storage && CoinsOn(pile) >= pile.Storage->MaxSize();
}

std::vector<StackRepresenter*> CoinPiles(const engine::Scene& scene) {
  std::vector<StackRepresenter*> piles;
  for (auto* pile : scene.FindObjectsOfType<StackRepresenter>())
    if (CoinsOn(*pile) > 0) piles.push_back(pile);
  return piles;
}

// Null when the scene has no upgrader.
engine::SceneObject* Station(const engine::Scene& scene) {
  auto* upgrader = scene.FindObjectOfType<EquipmentUpgrader>();
  return upgrader ? &upgrader->GetSceneObject() : nullptr;
}

engine::SceneObject* Shown(const engine::Scene& scene, std::string_view name) {
  engine::SceneObject* object = scene.Find(name);
  // Checks the whole hierarchy, so an element under a hidden parent counts as not shown.
  return object && object->ActiveInHierarchy() ? object : nullptr;
}

// A missing element, one without a text component and an empty text all give the same empty
// string.
std::string TextOf(const engine::SceneObject& panel, std::string_view name) {
  engine::SceneObject* object = panel.FindInChildren(name);
  const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->GetText() : std::string();
}

}  // namespace sight
