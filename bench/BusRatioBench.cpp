// The bus's cost as a ratio to the std::function loop, measured side by side: each iteration
// times a batch of bus deliveries and a batch of the peer's in turn, so both see the same load
// on a shared machine and "ratio" stays comparable between runs where the times do not.
// bus_ns and std_function_ns are per delivery.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/DeliveryFixture.h"

namespace bench {
namespace {

// Long enough that reading the clock is lost in it, short enough that load changes between the
// two batches of an iteration stay rare.
int BatchSize(const benchmark::State& state) {
  return std::max(16, 4096 / static_cast<int>(state.range(0)));
}

// Out of line and on a cache line of its own, so the loops being compared sit the same way
// whatever else the binary holds: a loop that happens to cross a cache line runs measurably
// slower, and that would show as a change of the bus.
template <class Deliver>
[[gnu::noinline, gnu::aligned(64)]] double TimeBatch(int size, Deliver deliver) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < size; ++i) deliver();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

template <class Listener, class Send>
void CompareWithStdFunction(benchmark::State& state, Send send) {
  const BusReset reset;
  std::vector<Listener> listeners(ListenerCount(state));
  Subscribe(listeners);
  StdFunctionLoop peer(ListenerCount(state));
  AddressedMessage message;
  void* payload = static_cast<Payload*>(&message);
  const int batch = BatchSize(state);
  double busNs = 0;
  double peerNs = 0;
  for (auto _ : state) {
    busNs += TimeBatch(batch, [&] { send(message); });
    peerNs += TimeBatch(batch, [&] {
      benchmark::DoNotOptimize(payload);
      peer.Deliver(payload);
      benchmark::ClobberMemory();
    });
  }
  const auto deliveries = state.iterations() * batch;
  if (!EveryoneHeard(listeners, deliveries) || !EveryoneHeard(peer.Listeners(), deliveries))
    state.SkipWithError("a listener missed deliveries");
  state.counters["bus_ns"] = busNs / static_cast<double>(deliveries);
  state.counters["std_function_ns"] = peerNs / static_cast<double>(deliveries);
  state.counters["ratio"] = busNs / peerNs;
}

void BM_BusVsStdFunction_Global(benchmark::State& state) {
  CompareWithStdFunction<GlobalListener>(state, [](AddressedMessage& message) {
    Payload* payload = &message;
    benchmark::DoNotOptimize(payload);
    GEMP::Emit(kDeliveredEvent, payload);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_BusVsStdFunction_Global)->Apply(ListenerCounts);

void BM_BusVsStdFunction_Entity(benchmark::State& state) {
  CompareWithStdFunction<EntityListener>(state, [](AddressedMessage& message) {
    EntityMessage* sent = &message;
    benchmark::DoNotOptimize(sent);
    GEMP::Emit(*sent);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_BusVsStdFunction_Entity)->Apply(ListenerCounts);

}  // namespace
}  // namespace bench
