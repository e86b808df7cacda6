#pragma once

#include <cstdint>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"

// The column of resource counters: a kind's counter shows while the player holds some of it
// (coins always), and the shown counters stack from the top without gaps, the panel behind
// them growing and shrinking to fit. Counters are the children of its object, each the
// UIResourceElement of its kind.
class ResourceCounterShelf : public engine::Component, public virtual IUpdateResource {
 public:
  // Gap above the first counter, below the last and at the sides.
  float Padding = 12.0f;
  float Spacing = 4.0f;

  // Whether the counter of a kind held count times is shown.
  static bool Shows(ResourceType kind, int32_t count);

  void Fields(engine::FieldVisitor& v) override;

  void I_UpdateResource(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  uint64_t ShownCounters() const;
  void Stack();

  // Which children were shown at the last stacking; all ones before the first.
  uint64_t _stacked = ~uint64_t{0};
};
