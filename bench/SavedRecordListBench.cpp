// Binding scene objects to their saved records by hash, in a list as large as the biggest
// progress files seen (170,000 trash-clean records), against the scan a list without an index
// would need for each look-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/Manager/Data/SavedRecordList.h"
#include "engine/assets/JsonRecord.h"

namespace {

using TrashList = SavedRecordList<TrashCleanProcessEntityDataType>;

constexpr int64_t kLargest = 170000;

std::vector<std::string> MakeHashes(int64_t count) {
  std::vector<std::string> hashes;
  hashes.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) hashes.push_back("obj-" + std::to_string(i) + "-3f9a2c7e");
  return hashes;
}

TrashList MakeList(const std::vector<std::string>& hashes) {
  TrashList list;
  for (const std::string& hash : hashes) list.FindOrAdd(hash, nullptr);
  return list;
}

// Every object of a level finding the record it saved last time.
void BM_FindOrAddSaved(benchmark::State& state) {
  const auto hashes = MakeHashes(state.range(0));
  TrashList list = MakeList(hashes);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.FindOrAdd(hashes[next], nullptr));
    next = (next + 7919) % hashes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindOrAddSaved)->Arg(300)->Arg(kLargest);

// A new game: every object stamps its default and lists it.
void BM_FindOrAddNew(benchmark::State& state) {
  const auto hashes = MakeHashes(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(MakeList(hashes));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindOrAddNew)->Arg(kLargest)->Unit(benchmark::kMillisecond);

// The same look-up as BM_FindOrAddSaved by walking the list.
void BM_ScanWithoutIndex(benchmark::State& state) {
  const auto hashes = MakeHashes(state.range(0));
  const TrashList list = MakeList(hashes);
  size_t next = 0;
  for (auto _ : state) {
    const std::string& hash = hashes[next];
    benchmark::DoNotOptimize(
        std::find_if(list.begin(), list.end(), [&hash](const auto& r) { return r->Hash == hash; }));
    next = (next + 7919) % hashes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScanWithoutIndex)->Arg(300)->Arg(kLargest);

struct Holder {
  TrashList TrashCleanProcessEntityDataList;
  void Fields(engine::FieldVisitor& v) {
    v.Field("TrashCleanProcessEntityDataList", TrashCleanProcessEntityDataList);
  }
};

// Reading the list from its JSON text, the index rebuilt on the way.
void BM_ReadList(benchmark::State& state) {
  Holder written{MakeList(MakeHashes(state.range(0)))};
  const std::string text = engine::JsonRecord::Write(written);
  for (auto _ : state) {
    Holder read;
    std::string error;
    benchmark::DoNotOptimize(engine::JsonRecord::Read(text, read, error));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadList)->Arg(kLargest)->Unit(benchmark::kMillisecond);

}  // namespace
