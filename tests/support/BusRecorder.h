#pragma once

#include <algorithm>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMP.h"

// The base list is generated, which the formatter cannot follow.
// clang-format off
// Listens to every event on the global route and records what was delivered, in order.
// Subscribes on construction and removes itself on destruction.
class BusRecorder : public virtual IEventBase
#define GEMP_EVENT(event, interface) , public I##interface
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
{
 public:
  struct Delivery {
    GEMP::Events event;
    // Senders own payloads: compare this pointer, never read through it after the delivery.
    Payload* data;
  };

  BusRecorder() { GEMP::AddAllInterfaceListeners(this); }
  ~BusRecorder() override { GEMP::RemoveAllInterfaceListeners(this); }
  BusRecorder(const BusRecorder&) = delete;
  BusRecorder& operator=(const BusRecorder&) = delete;

#define GEMP_EVENT(event, interface) \
  void I_##event(Payload* data) override { deliveries.push_back({GEMP::Events::event, data}); }
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT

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
  void Clear() { deliveries.clear(); }

  std::vector<Delivery> deliveries;

 private:
  static bool IsTick(GEMP::Events e) {
    return e == GEMP::Events::Update || e == GEMP::Events::FixedUpdate ||
           e == GEMP::Events::LateUpdate;
  }
};
// clang-format on
