#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

class RectTransform;

// What a slider and a scroll bar share: a value shown along `direction` by rectangles the
// control places, set under the pointer by a press or a drag on the control's own rectangle
// while it is interactable, and told to OnValueChanged at each change, however it was made.
class ValueControl : public Component, public PointerHandler {
 public:
  float Value() const { return value_; }
  // Kept to what the control allows; tells the listeners when it changed.
  void SetValue(float value);
  // The same without telling anyone: for code that mirrors a value it already knows.
  void SetValueWithoutNotify(float value);
  SlideDirection Direction() const { return direction_; }
  void SetDirection(SlideDirection direction);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* handle);

  void OnCreate() override;
  void OnPointerDown(const PointerEventData& data) override { SetFromPointer(data.position); }
  bool TakesDrag() const override { return true; }
  void OnDrag(const PointerEventData& data) override { SetFromPointer(data.position); }

  Event<float> OnValueChanged;

 protected:
  // The value the control would take for the one asked.
  virtual float Constrained(float value) const = 0;
  // Sets the value for a pointer at this fraction of the control's length.
  virtual void SetFromFraction(float fraction) = 0;
  virtual void UpdateVisuals() = 0;

  Ref<RectTransform> handleRect_;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  float value_ = 0.0f;
  bool interactable_ = true;

 private:
  // False when the value stayed as it was.
  bool Assign(float value);
  void SetFromPointer(glm::vec2 screenPoint);
};

}  // namespace engine
