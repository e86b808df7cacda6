// One frame of the island a new game opens (the shore of the chain), as a busy moment of play has
// it: the character standing with a hundred bottles and cans stacked on its back, the shore's
// four can bins full, fifty resource models in the air toward the character. Headless (logic,
// collision and the gathering of what would be drawn), beside the same island at rest and the busy
// moment with the character standing in a full tray, with the allocations each frame makes.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/Utils/GameUtils.h"
#include "bench/AllocationCounter.h"
#include "bench/IslandGame.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kStacked = 100;
constexpr int kFlights = 50;
// Long enough that no flight lands while frames are measured.
constexpr float kFlightSeconds = 1.0e4f;
// The shore's trays all take cans; its piles give bottles and cans.
constexpr const char* kTrays[] = {"CanBin", "CanBin2", "CanBin3", "CanBin4"};
constexpr ResourceType kTrayKind = ResourceType::TRASH_METAL;
constexpr ResourceType kCarried[] = {ResourceType::TRASH_PLASTIC, ResourceType::TRASH_METAL};
constexpr int kCarriedKinds = static_cast<int>(std::size(kCarried));

void Stack(StorageBase& storage, int count, ResourceType kind) {
  for (int i = 0; i < count; ++i)
    storage.AddResource({std::make_shared<ItemResource>(kind, storage.GetTransform())});
}

bool MakeBusy(bench::IslandGame& game) {
  DataManager::PlayerData()->PlayerInventorySize = kStacked;
  auto* inventory = game.Player().GetComponentInChildren<PlayerInventory>();
  if (!inventory) return false;
  for (int i = 0; i < kStacked; ++i) Stack(*inventory, 1, kCarried[i % kCarriedKinds]);
  for (const char* name : kTrays) {
    engine::SceneObject* tray = game.Engine().GetScene().Find(name);
    StorageBase* storage = tray ? tray->GetComponent<StorageBase>() : nullptr;
    if (!storage) return false;
    Stack(*storage, storage->MaxSize() - storage->ResourceCount(), kTrayKind);
  }
  engine::Transform& target = game.Player().GetTransform();
  for (int i = 0; i < kFlights; ++i) {
    const glm::vec3 from = target.Position() + glm::vec3(engine::Random::Range(-8.0f, 8.0f), 0.5f,
                                                         engine::Random::Range(-8.0f, 8.0f));
    if (!GameUtils::CreateResourceView(from, target, kCarried[i % kCarriedKinds], true, nullptr,
                                       2.0f, kFlightSeconds))
      return false;
  }
  // The stacked items' slides end, and collision settles.
  game.Settle();
  return inventory->ResourceCount() == kStacked;
}

// The character stands in the first bin, which, full, refuses what it carries on every physics
// step.
bool StandAtTray(bench::IslandGame& game) {
  engine::SceneObject* tray = game.Engine().GetScene().Find(kTrays[0]);
  if (!tray) return false;
  game.Player().GetTransform().SetPosition(tray->GetTransform().Position() +
                                           glm::vec3(0.0f, 0.0f, 1.2f));
  return true;
}

enum class Moment { AtRest, Busy, AtTray };

void RunCarryFrame(benchmark::State& state, Moment moment) {
  bench::IslandGame game;
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  if (moment != Moment::AtRest && !MakeBusy(game)) {
    state.SkipWithError("the island could not be filled");
    return;
  }
  if (moment == Moment::AtTray && !StandAtTray(game)) {
    state.SkipWithError("the island has no tray");
    return;
  }
  game.Settle();
  const bench::GatheringBackend& backend = game.GatherHeadless();
  engine::Engine& engine = game.Engine();
  bench::AllocationProbe allocations(state);
  for (auto _ : state) engine.RunFrames(1, 1.0f / 60.0f);
  allocations.Report();
  state.counters["gathered"] =
      benchmark::Counter(backend.Frames(), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = static_cast<double>(engine.GetScene().Objects().size());
  state.counters["meshes"] =
      static_cast<double>(engine.Service<engine::RenderSystem>().LastFrame().meshes.size());
}

void BM_CarryFrameAtRest(benchmark::State& state) {
  RunCarryFrame(state, Moment::AtRest);
}
void BM_CarryFrameBusy(benchmark::State& state) {
  RunCarryFrame(state, Moment::Busy);
}
void BM_CarryFrameBusyAtTray(benchmark::State& state) {
  RunCarryFrame(state, Moment::AtTray);
}
BENCHMARK(BM_CarryFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarryFrameBusy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarryFrameBusyAtTray)->Unit(benchmark::kMicrosecond);

}  // namespace
