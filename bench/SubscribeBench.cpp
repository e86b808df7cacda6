// Subscribing and removing one object: a listener of five events, and an entity of five events
// that is also filed under its kind. "others" is how many objects of the same class already
// listen; outside a delivery a change is made in place, so the cost should not grow with them.
#include <benchmark/benchmark.h>

#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/IEntityRoute.h"
#include "bench/AllocationCounter.h"
#include "bench/DeliveryFixture.h"

namespace bench {
namespace {

struct FiveEventListener : IGamePause, IRestartGame, IUpdate, ILateUpdate, ISetTimer {
  void I_GamePause(Payload*) override {}
  void I_RestartGame(Payload*) override {}
  void I_Update(Payload*) override {}
  void I_LateUpdate(Payload*) override {}
  void I_SetTimer(Payload*) override {}
};

struct FiveEventEntity : IEntityRoute,
                         IEntitySetActive,
                         IEntityDestroy,
                         IEntityAnimatorState,
                         IEntityParticleSystemPlay,
                         IEntityParticleSystemStop {
  GEMP::Entity RouteEntity() const override { return kAddressedKind; }
  void I_EntitySetActive(Payload*) override {}
  void I_EntityDestroy(Payload*) override {}
  void I_EntityAnimatorState(Payload*) override {}
  void I_EntityParticleSystemPlay(Payload*) override {}
  void I_EntityParticleSystemStop(Payload*) override {}
};

template <class Listener>
void SubscribeAndRemove(benchmark::State& state) {
  const BusReset reset;
  std::vector<Listener> others(static_cast<std::size_t>(state.range(0)));
  Subscribe(others);
  Listener subject;
  // The first subscription of a class scans every interface once; the loop measures the rest.
  GEMP::AddAllInterfaceListeners(&subject);
  GEMP::RemoveAllInterfaceListeners(&subject);
  AllocationProbe probe(state);
  for (auto _ : state) {
    GEMP::AddAllInterfaceListeners(&subject);
    GEMP::RemoveAllInterfaceListeners(&subject);
    benchmark::ClobberMemory();
  }
  probe.Report();
  state.SetItemsProcessed(state.iterations());
}

void BM_Subscribe_Listener(benchmark::State& state) {
  SubscribeAndRemove<FiveEventListener>(state);
}
BENCHMARK(BM_Subscribe_Listener)->ArgName("others")->Arg(0)->Arg(100);

void BM_Subscribe_Entity(benchmark::State& state) {
  SubscribeAndRemove<FiveEventEntity>(state);
}
BENCHMARK(BM_Subscribe_Entity)->ArgName("others")->Arg(0)->Arg(100);

}  // namespace
}  // namespace bench
