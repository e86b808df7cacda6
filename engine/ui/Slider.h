#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ValueControl.h"

namespace engine {

class RectTransform;

// A value between `minValue` and `maxValue`, shown by `fillRect` stretched from the start of
// its parent to the value's fraction and by `handleRect` placed at it (either may be unset). A
// press or a drag on the slider's own rectangle sets the value under the pointer while it is
// interactable. SetValue keeps the value to the range (rounded with whole numbers).
class Slider : public ValueControl {
 public:
  Slider() = default;

  void Fields(FieldVisitor& v) override;

  // The value as a fraction of the range: 0 at minValue, 1 at maxValue.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // Keeps the value within the new range.
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* fill);

 protected:
  float Constrained(float value) const override;
  void SetFromFraction(float fraction) override { SetNormalizedValue(fraction); }
  void UpdateVisuals() override;

 private:
  Ref<RectTransform> fillRect_;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
};

}  // namespace engine
