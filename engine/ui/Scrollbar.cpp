/*
 * Turns value and size into the stretch of the bar that the handle covers, and a pointer's place
 * on the bar back into a value. SetFromFraction inverts the placement in UpdateVisuals, so the two
 * formulas must change together.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Clamp01(float value) {
  // std::clamp would let a NaN through.
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void Scrollbar::Fields(FieldVisitor& v) {
  v.Field("handleRect", handleRect_);
  v.Field("direction", direction_);
  v.Field("value", value_);
  v.Field("size", size_);
  v.Field("numberOfSteps", numberOfSteps_);
  v.Field("interactable", interactable_);
}

void Scrollbar::OnCreate() {
  size_ = Clamp01(size_);
  ValueControl::OnCreate();
}

float Scrollbar::Constrained(float value) const {
  value = Clamp01(value);
  if (numberOfSteps_ < 2) return value;
  const float stops = static_cast<float>(numberOfSteps_ - 1);
  // Five steps make four intervals: 0.6 becomes round(2.4) / 4 = 0.5.
  return std::round(value * stops) / stops;
}

void Scrollbar::SetSize(float size) {
  size_ = Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  numberOfSteps_ = steps;
  // Puts the present value on the new stops.
  SetValue(value_);
}

void Scrollbar::SetFromFraction(float fraction) {
  // A handle as long as the bar has nowhere to go.
  if (size_ >= 1.0f) return;
  // With size 0.2, a pointer at 0.7 gives (0.7 - 0.1) / 0.8 = 0.75.
  SetValue((fraction - size_ * 0.5f) / (1.0f - size_));
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect_.Get();
  if (!handle) return;
  const float start = value_ * (1.0f - size_);
  StretchAlong(*handle, direction_, start, start + size_);
}

}  // namespace engine
