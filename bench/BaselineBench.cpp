// The dispatch the bus is measured against, with the same listener counts, the same handler
// work and the same message: a plain loop over std::function, and a Boost.Signals2 signal.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/DeliveryFixture.h"

namespace bench {
namespace {

void BM_StdFunction(benchmark::State& state) {
  StdFunctionLoop loop(ListenerCount(state));
  AddressedMessage message;
  void* payload = static_cast<Payload*>(&message);
  AllocationProbe probe(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(payload);
    loop.Deliver(payload);
    benchmark::ClobberMemory();
  }
  probe.Report();
  FinishDeliveries(state, loop.Listeners(), state.range(0));
}
BENCHMARK(BM_StdFunction)->Apply(ListenerCounts);

void BM_Signals2(benchmark::State& state) {
  std::vector<Hearing> listeners(ListenerCount(state));
  boost::signals2::signal<void(void*)> signal;
  for (Hearing& listener : listeners)
    signal.connect([&listener](void* data) { listener.Hear(static_cast<Payload*>(data)); });
  AddressedMessage message;
  void* payload = static_cast<Payload*>(&message);
  AllocationProbe probe(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(payload);
    signal(payload);
    benchmark::ClobberMemory();
  }
  probe.Report();
  FinishDeliveries(state, listeners, state.range(0));
}
BENCHMARK(BM_Signals2)->Apply(ListenerCounts);

}  // namespace
}  // namespace bench
