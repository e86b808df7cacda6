#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

class RectTransform;

// A value between `minValue` and `maxValue`, shown by `fillRect` stretched from the start of
// its parent to the value's fraction and by `handleRect` placed at it (either may be unset). A
// press or a drag on the slider's own rectangle sets the value under the pointer while it is
// interactable. OnValueChanged hears each change, however it was made.
class Slider : public Component, public PointerHandler {
 public:
  Slider() = default;

  void Fields(FieldVisitor& v) override;

  float Value() const { return value_; }
  // Clamped to the range (and rounded with whole numbers); tells the listeners when it changed.
  void SetValue(float value);
  // The same without telling anyone: for code that mirrors a value it already knows.
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range: 0 at minValue, 1 at maxValue.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // Keeps the value within the new range.
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  SlideDirection Direction() const { return direction_; }
  void SetDirection(SlideDirection direction);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* handle);

  void OnCreate() override;
  void OnPointerDown(const PointerEventData& data) override { SetFromPointer(data.position); }
  bool TakesDrag() const override { return true; }
  void OnDrag(const PointerEventData& data) override { SetFromPointer(data.position); }

  Event<float> OnValueChanged;

 private:
  float Constrained(float value) const;
  // False when the value stayed as it was.
  bool Assign(float value);
  void SetFromPointer(glm::vec2 screenPoint);
  void UpdateVisuals();

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  bool interactable_ = true;
};

}  // namespace engine
