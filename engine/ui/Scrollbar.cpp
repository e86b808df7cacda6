#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Clamp01(float value) {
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
  value_ = Constrained(value_);
  UpdateVisuals();
}

float Scrollbar::Constrained(float value) const {
  value = Clamp01(value);
  if (numberOfSteps_ < 2) return value;
  const float stops = static_cast<float>(numberOfSteps_ - 1);
  return std::round(value * stops) / stops;
}

bool Scrollbar::Assign(float value) {
  value = Constrained(value);
  if (value == value_) return false;
  value_ = value;
  UpdateVisuals();
  return true;
}

void Scrollbar::SetValue(float value) {
  if (Assign(value)) OnValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  Assign(value);
}

void Scrollbar::SetSize(float size) {
  size_ = Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  numberOfSteps_ = steps;
  SetValue(value_);
}

void Scrollbar::SetDirection(SlideDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  UpdateVisuals();
}

// The handle's centre goes under the pointer, as far as the bar lets it.
void Scrollbar::SetFromPointer(glm::vec2 screenPoint) {
  const auto* track = GetComponent<RectTransform>();
  if (!interactable_ || !track || size_ >= 1.0f) return;
  const float fraction = FractionAlong(*track, direction_, screenPoint);
  SetValue((fraction - size_ * 0.5f) / (1.0f - size_));
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect_.Get();
  if (!handle) return;
  const float start = value_ * (1.0f - size_);
  StretchAlong(*handle, direction_, start, start + size_);
}

}  // namespace engine
