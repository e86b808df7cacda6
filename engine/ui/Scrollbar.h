#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

class RectTransform;

// A scroll bar: `handleRect` covers `size` of its parent's length and travels along it as
// `value` goes from 0 to 1. With `numberOfSteps` of 2 or more the value keeps to that many
// evenly spaced stops. A press or a drag on the bar's own rectangle centres the handle under the
// pointer while it is interactable. OnValueChanged hears each change.
class Scrollbar : public Component, public PointerHandler {
 public:
  Scrollbar() = default;

  void Fields(FieldVisitor& v) override;

  float Value() const { return value_; }
  // Clamped to 0..1 (and stepped); tells the listeners when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The handle's share of the bar, 0..1.
  float Size() const { return size_; }
  void SetSize(float size);
  int NumberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int steps);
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

 private:
  float Constrained(float value) const;
  bool Assign(float value);
  void SetFromPointer(glm::vec2 screenPoint);
  void UpdateVisuals();

  Ref<RectTransform> handleRect_;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  float value_ = 0.0f;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  bool interactable_ = true;
};

}  // namespace engine
