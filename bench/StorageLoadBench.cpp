// A tray whose saved record lists 10,000 items coming back as the level starts: the models
// made, the items listed and shown once. Loading used to re-place the whole list after every
// item, which made a pile of this size take seconds and one of 100,000 minutes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "bench/IslandGame.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scene.h"

namespace {

constexpr const char* kTray = R"({"name": "BenchTray", "components": [
    {"type": "InfiniteStorage", "fields": {"Hash": "bench-tray", "MaxСapacity": 20000, "_storageRepresenter": {"ref": "view"}}},
    {"type": "StorageRepresenter", "id": "view", "fields": {"CellList": [{"ref": "cell"}]}}],
  "children": [{"name": "Cell", "id": "cell"}]})";

void BM_LoadSavedPile(benchmark::State& state) {
  bench::IslandGame game;
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  engine::Engine& engine = game.Engine();
  const auto saved = std::make_shared<StorageDataType>();
  for (int64_t i = 0; i < state.range(0); ++i)
    saved->ResourceList.push_back(i % 2 ? ResourceType::TRASH_PLASTIC : ResourceType::TRASH_METAL);
  int64_t restored = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerPrefsDataObject& record = *DataManager::PlayerData();
    record.StoredResourceList.Clear();
    record.StoredResourceList.FindOrAdd("bench-tray", std::make_shared<StorageDataType>(*saved));
    state.ResumeTiming();
    engine::SceneObject* tray =
        engine.Service<engine::Templates>().InstantiateFromText(kTray, "bench", nullptr);
    if (!tray) {
      state.SkipWithError("the tray did not load");
      return;
    }
    engine.RunFrames(1, 1.0f / 60.0f);
    restored = tray->GetComponent<StorageBase>()->ResourceCount();
    state.PauseTiming();
    engine.GetScene().Destroy(*tray);
    engine.RunFrames(1, 1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["restored"] = static_cast<double>(restored);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadSavedPile)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
