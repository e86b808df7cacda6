#pragma once

#include "engine/ui/ValueControl.h"

namespace engine {

// A scroll bar: `handleRect` covers `size` of its parent's length and travels along it as
// `value` goes from 0 to 1. With `numberOfSteps` of 2 or more the value keeps to that many
// evenly spaced stops. A press or a drag on the bar's own rectangle centres the handle under the
// pointer while it is interactable. OnValueChanged hears each change.
class Scrollbar : public ValueControl {
 public:
  Scrollbar() = default;

  void Fields(FieldVisitor& v) override;

  // The handle's share of the bar, 0..1.
  float Size() const { return size_; }
  void SetSize(float size);
  int NumberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int steps);

  void OnCreate() override;

 protected:
  // 0..1, on the nearest stop when there are steps.
  float Constrained(float value) const override;
  // The handle's centre goes under the pointer, as far as the bar lets it.
  void SetFromFraction(float fraction) override;
  void UpdateVisuals() override;

 private:
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
};

}  // namespace engine
