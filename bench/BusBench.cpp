// Delivery through the bus, per handler: the global route, the entity route (two lookups, the
// entity filtering the address itself) and a nested emit, with 1, 10 and 100 listeners. The
// handler work matches the baselines in BaselineBench.cpp; allocs_per_op must stay 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/DeliveryFixture.h"

namespace bench {
namespace {

// A delivery allocates nothing beyond the sender's payload; a regression fails the run loudly.
void RequireNoAllocation(benchmark::State& state, AllocationProbe& probe) {
  if (probe.Report() != 0) state.SkipWithError("a delivery allocated");
}

void BM_Bus_Global(benchmark::State& state) {
  const BusReset reset;
  std::vector<GlobalListener> listeners(ListenerCount(state));
  Subscribe(listeners);
  AddressedMessage message;
  Payload* payload = &message;
  AllocationProbe probe(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(payload);
    GEMP::Emit(kDeliveredEvent, payload);
    benchmark::ClobberMemory();
  }
  RequireNoAllocation(state, probe);
  FinishDeliveries(state, listeners, state.range(0));
}
BENCHMARK(BM_Bus_Global)->Apply(ListenerCounts);

void BM_Bus_Entity(benchmark::State& state) {
  const BusReset reset;
  std::vector<EntityListener> listeners(ListenerCount(state));
  Subscribe(listeners);
  AddressedMessage message;
  EntityMessage* sent = &message;
  AllocationProbe probe(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sent);
    GEMP::Emit(*sent);
    benchmark::ClobberMemory();
  }
  RequireNoAllocation(state, probe);
  FinishDeliveries(state, listeners, state.range(0));
}
BENCHMARK(BM_Bus_Entity)->Apply(ListenerCounts);

// Hears GamePause and passes the payload on as a second event, from inside the delivery.
struct Relay : Hearing, IGamePause {
  void I_GamePause(Payload* data) override {
    Hear(data);
    GEMP::Emit(kDeliveredEvent, data);
  }
};

// One relay on the outer event, the given number of listeners on the inner one.
void BM_Bus_Nested(benchmark::State& state) {
  const BusReset reset;
  std::vector<Relay> relay(1);
  std::vector<GlobalListener> listeners(ListenerCount(state));
  Subscribe(relay);
  Subscribe(listeners);
  AddressedMessage message;
  Payload* payload = &message;
  AllocationProbe probe(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(payload);
    GEMP::Emit(GEMP::Events::GamePause, payload);
    benchmark::ClobberMemory();
  }
  RequireNoAllocation(state, probe);
  // The relay and the inner listeners are all handlers of one delivery.
  FinishDeliveries(state, relay, state.range(0) + 1);
  FinishDeliveries(state, listeners, state.range(0) + 1);
}
BENCHMARK(BM_Bus_Nested)->Apply(ListenerCounts);

}  // namespace
}  // namespace bench
