#pragma once

// What every delivery benchmark shares, so the bus and the baselines differ only in dispatch:
// the listeners, the work each handler does, the message they receive and the checks after.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Scripts/Interfaces/EntityMessage.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/IEntityRoute.h"

namespace bench {

inline constexpr GEMP::Entity kAddressedKind = GEMP::Entity::UIGameScreen;
inline constexpr GEMP::Events kDeliveredEvent = GEMP::Events::EntitySetActive;

// The handler body of every variant: the address check a presentation entity makes, then a
// count. The cast is static because the benchmark knows what it sends; a real handler's
// dynamic_cast would swamp the dispatch being compared.
struct Hearing {
  void Hear(Payload* data) {
    const auto& message = *static_cast<const EntityMessage*>(data);
    const int32_t id = message.CustomData.CustomId;
    if (message.Entity == kind && (id == -1 || id == customId)) ++heard;
  }

  GEMP::Entity kind = kAddressedKind;
  int32_t customId = 3;
  std::int64_t heard = 0;
};

struct GlobalListener : Hearing, IEntitySetActive {
  void I_EntitySetActive(Payload* data) override { Hear(data); }
};

struct EntityListener : Hearing, IEntityRoute, IEntitySetActive {
  GEMP::Entity RouteEntity() const override { return kind; }
  void I_EntitySetActive(Payload* data) override { Hear(data); }
};

// Addresses every entity of the kind, so every listener does the full check and counts.
struct AddressedMessage : EntityMessage {
  AddressedMessage() : EntityMessage(kAddressedKind, kDeliveredEvent) {}
};

// Each benchmark starts and ends with an empty bus.
class BusReset {
 public:
  BusReset() { GEMP::ResetForTests(); }
  ~BusReset() { GEMP::ResetForTests(); }
  BusReset(const BusReset&) = delete;
  BusReset& operator=(const BusReset&) = delete;
};

inline std::size_t ListenerCount(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

template <class Listener>
void Subscribe(std::vector<Listener>& listeners) {
  for (Listener& listener : listeners) GEMP::AddAllInterfaceListeners(&listener);
}

// The peer every delivery is measured against: a plain loop over std::function, each entry
// calling the same handler body on a listener of its own.
class StdFunctionLoop {
 public:
  explicit StdFunctionLoop(std::size_t count) : listeners_(count) {
    for (Hearing& listener : listeners_)
      handlers_.emplace_back(
          [&listener](void* data) { listener.Hear(static_cast<Payload*>(data)); });
  }
  // The handlers point into listeners_.
  StdFunctionLoop(const StdFunctionLoop&) = delete;
  StdFunctionLoop& operator=(const StdFunctionLoop&) = delete;

  void Deliver(void* payload) {
    for (const auto& handler : handlers_) handler(payload);
  }
  const std::vector<Hearing>& Listeners() const { return listeners_; }

 private:
  std::vector<Hearing> listeners_;
  std::vector<std::function<void(void*)>> handlers_;
};

template <class Listener>
bool EveryoneHeard(const std::vector<Listener>& listeners, std::int64_t deliveries) {
  std::int64_t heard = 0;
  for (const Hearing& listener : listeners) heard += listener.heard;
  return heard == deliveries * static_cast<std::int64_t>(listeners.size());
}

// Fails the benchmark unless every listener heard every delivery, so a variant that skipped
// its work can never look fast; then reports the handler calls as items.
template <class Listener>
void FinishDeliveries(benchmark::State& state, const std::vector<Listener>& listeners,
                      std::int64_t handlersPerDelivery) {
  if (!EveryoneHeard(listeners, state.iterations()))
    state.SkipWithError("a listener missed deliveries");
  state.SetItemsProcessed(state.iterations() * handlersPerDelivery);
}

inline void ListenerCounts(benchmark::internal::Benchmark* b) {
  b->ArgName("listeners")->Arg(1)->Arg(10)->Arg(100);
}

}  // namespace bench
