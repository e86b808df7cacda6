/*
 * Maps a value in the range to a fraction for the fill and handle, and a fraction back to a value.
 * The range may run downwards, with minValue above maxValue; fraction 0 still belongs to minValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Fields(FieldVisitor& v) {
  v.Field("fillRect", fillRect_);
  v.Field("handleRect", handleRect_);
  v.Field("direction", direction_);
  v.Field("minValue", minValue_);
  v.Field("maxValue", maxValue_);
  v.Field("wholeNumbers", wholeNumbers_);
  v.Field("value", value_);
  v.Field("interactable", interactable_);
}

float Slider::Constrained(float value) const {
  // std::clamp needs its bounds in order, which a downward range would not give.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  // A value that is not a number would poison the fill; it reads as the start of the range.
  if (std::isnan(value)) value = minValue_;
  value = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue_ == minValue_) return 0.0f;
  // For a range from 10 down to 0, value 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  SetValue(value_);
  // A value that stays the same can still move on screen: 5 goes from 0.5 to 0.25 when 0..10
  // becomes 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float fraction = NormalizedValue();
  if (RectTransform* fill = fillRect_.Get()) StretchAlong(*fill, direction_, 0.0f, fraction);
  if (RectTransform* handle = handleRect_.Get()) PlaceAlong(*handle, direction_, fraction);
}

}  // namespace engine
