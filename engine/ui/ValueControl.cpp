/*
 * The setters go through Assign, which constrains, stores and redraws before SetValue notifies, so
 * listeners find the visuals already updated.
 */
#include "engine/ui/ValueControl.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void ValueControl::OnCreate() {
  value_ = Constrained(value_);
  UpdateVisuals();
}

bool ValueControl::Assign(float value) {
  value = Constrained(value);
  // Compared after constraining: where a control caps at 1, asking for 2 while at 1 changes
  // nothing and sends no event.
  if (value == value_) return false;
  value_ = value;
  UpdateVisuals();
  return true;
}

void ValueControl::SetValue(float value) {
  if (Assign(value)) OnValueChanged.Invoke(value_);
}

void ValueControl::SetValueWithoutNotify(float value) {
  Assign(value);
}

void ValueControl::SetDirection(SlideDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void ValueControl::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  UpdateVisuals();
}

void ValueControl::SetFromPointer(glm::vec2 screenPoint) {
  const auto* track = GetComponent<RectTransform>();
  if (!interactable_ || !track) return;
  SetFromFraction(FractionAlong(*track, direction_, screenPoint));
}

}  // namespace engine
