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

void Slider::OnCreate() {
  value_ = Constrained(value_);
  UpdateVisuals();
}

float Slider::Constrained(float value) const {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  // A value that is not a number would poison the fill; it reads as the start of the range.
  if (std::isnan(value)) value = minValue_;
  value = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

bool Slider::Assign(float value) {
  value = Constrained(value);
  if (value == value_) return false;
  value_ = value;
  UpdateVisuals();
  return true;
}

void Slider::SetValue(float value) {
  if (Assign(value)) OnValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  Assign(value);
}

float Slider::NormalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetDirection(SlideDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  UpdateVisuals();
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
  const auto* track = GetComponent<RectTransform>();
  if (!interactable_ || !track) return;
  SetNormalizedValue(FractionAlong(*track, direction_, screenPoint));
}

void Slider::UpdateVisuals() {
  const float fraction = NormalizedValue();
  if (RectTransform* fill = fillRect_.Get()) StretchAlong(*fill, direction_, 0.0f, fraction);
  if (RectTransform* handle = handleRect_.Get()) PlaceAlong(*handle, direction_, fraction);
}

}  // namespace engine
