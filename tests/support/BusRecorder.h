#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMP.h"

// Listens to every event on the global route and records what was delivered, in order.
// Subscribes on construction and removes itself on destruction.
//
// Senders own payloads and free them once the delivery is over, so a test that wants to read a
// record afterwards asks for copies of its type first:
//
//   BusRecorder bus;
//   const std::vector<UpdateResource_Message>& updates = bus.Keep<UpdateResource_Message>();
//   ...
//   EXPECT_EQ(updates.back().Count, 3);
// The base list is generated, which the formatter cannot follow.
// clang-format off
class BusRecorder : public virtual IEventBase
#define GEMP_EVENT(event, interface) , public I##interface
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
{
  // clang-format on
 public:
  struct Delivery {
    GEMP::Events event;
    // Compare this pointer, never read through it after the delivery: use Keep for that.
    Payload* data;
  };

  BusRecorder() {
    GEMP::AddAllInterfaceListeners(this);
  }
  ~BusRecorder() override {
    GEMP::RemoveAllInterfaceListeners(this);
  }
  BusRecorder(const BusRecorder&) = delete;
  BusRecorder& operator=(const BusRecorder&) = delete;

#define GEMP_EVENT(event, interface)       \
  void I_##event(Payload* data) override { \
    Hear(GEMP::Events::event, data);       \
  }
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT

  // From now on, a copy of every delivered record that is a T (of T's own fields, for a record
  // of a class derived from T), in delivery order, under whichever event it came. The list
  // grows as records arrive and lives as long as the recorder; asking again gives the same list.
  template <class T>
  const std::vector<T>& Keep() {
    static_assert(std::is_base_of_v<Payload, T> && std::is_copy_constructible_v<T>);
    for (const auto& keeper : keepers_)
      if (keeper->type == typeid(T)) return static_cast<Copies<T>&>(*keeper).kept;
    auto copies = std::make_unique<Copies<T>>();
    const std::vector<T>& kept = copies->kept;
    keepers_.push_back(std::move(copies));
    return kept;
  }

  // The events delivered, leaving out the frame ticks unless asked for.
  std::vector<GEMP::Events> Events(bool withTicks = false) const {
    std::vector<GEMP::Events> events;
    for (const Delivery& d : deliveries)
      if (withTicks || !IsTick(d.event)) events.push_back(d.event);
    return events;
  }
  int Count(GEMP::Events event) const {
    return static_cast<int>(std::count_if(deliveries.begin(), deliveries.end(),
                                          [event](const Delivery& d) { return d.event == event; }));
  }
  // Forgets the deliveries and the copies kept so far; the kinds asked for stay kept.
  void Clear() {
    deliveries.clear();
    for (const auto& keeper : keepers_) keeper->Forget();
  }

  std::vector<Delivery> deliveries;

 private:
  struct Keeper {
    explicit Keeper(std::type_index kind) : type(kind) {}
    virtual ~Keeper() = default;
    virtual void Offer(Payload* data) = 0;
    virtual void Forget() = 0;
    std::type_index type;
  };
  template <class T>
  struct Copies final : Keeper {
    Copies() : Keeper(typeid(T)) {}
    void Offer(Payload* data) override {
      if (const T* record = As<T>(data)) kept.push_back(*record);
    }
    void Forget() override { kept.clear(); }
    std::vector<T> kept;
  };

  void Hear(GEMP::Events event, Payload* data) {
    deliveries.push_back({event, data});
    for (const auto& keeper : keepers_) keeper->Offer(data);
  }
  static bool IsTick(GEMP::Events e) {
    return e == GEMP::Events::Update || e == GEMP::Events::FixedUpdate ||
           e == GEMP::Events::LateUpdate;
  }

  std::vector<std::unique_ptr<Keeper>> keepers_;
};
