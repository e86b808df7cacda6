/*
 * Tracks pointer and selection flags, derives the button's state and colour from them on demand,
 * and calls the listeners on a click. A click needs three events in order: OnPointerDown sets
 * pointerDown_, OnPointerUp hands it on to clickArmed_, and OnPointerClick calls Press if armed,
 * then disarms. Making the button non-interactable or disabling it clears both flags, so a press
 * begun earlier cannot complete.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Button::ColorBlock::Fields(FieldVisitor& v) {
  v.Field("normalColor", normalColor);
  v.Field("highlightedColor", highlightedColor);
  v.Field("pressedColor", pressedColor);
  v.Field("selectedColor", selectedColor);
  v.Field("disabledColor", disabledColor);
}

void Button::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable_);
  v.Field("colors", colors_);
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // A press in progress is void once the button is switched off.
  if (!interactable) pointerDown_ = clickArmed_ = false;
}

// The order of the tests is the priority: a selected button under the pointer shows Selected, and
// Pressed while held down.
Button::State Button::CurrentState() const {
  if (!interactable_) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (selected_) return State::Selected;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Color Button::CurrentColor() const {
  switch (CurrentState()) {
    case State::Highlighted:
      return colors_.highlightedColor;
    case State::Pressed:
      return colors_.pressedColor;
    case State::Selected:
      return colors_.selectedColor;
    case State::Disabled:
      return colors_.disabledColor;
    case State::Normal:
      break;
  }
  return colors_.normalColor;
}

Component* Button::TargetGraphic() const {
  if (auto* image = GetComponent<Image>()) return image;
  return GetComponent<Text>();
}

Button::ListenerId Button::AddClickListener(ClickListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  // Ids count up and are not reused, so a stale id cannot remove a later listener.
  return nextListenerId_++;
}

void Button::RemoveClickListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Button::Press() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  // A copy: a listener may add or remove listeners, or switch screens.
  const auto listeners = listeners_;
  // A listener removed during this loop is still called this time, and one added waits for the
  // next press.
  for (const auto& entry : listeners) entry.second();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!interactable_) return;
  pointerDown_ = true;
}

void Button::OnPointerUp(const PointerEventData&) {
  // Assigned rather than only set, so a release without a press on this button also disarms it.
  clickArmed_ = pointerDown_;
  pointerDown_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
  // Only a press this button took counts: not one made while it was switched off.
  if (clickArmed_) Press();
  clickArmed_ = false;
}

void Button::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
}

void Button::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
}

void Button::OnDisable() {
  // The selected flag is left alone, so selection survives disabling.
  pointerDown_ = clickArmed_ = false;
  pointerInside_ = false;
}

}  // namespace engine
