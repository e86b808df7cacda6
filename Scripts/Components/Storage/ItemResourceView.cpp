#include "Scripts/Components/Storage/ItemResourceView.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ItemResourceView::Fields(engine::FieldVisitor& v) {
  v.Field("FlyTime", FlyTime);
}

void ItemResourceView::StartFly() {
  _isFlying = true;
  _lerpValue = 0.0f;
  _startPos = GetTransform().LocalPosition();
}

void ItemResourceView::StopFlying() {
  _isFlying = false;
  _lerpValue = 0.0f;
}

// The frame that reaches the end is followed by one more that sets the exact origin and ends
// the slide.
void ItemResourceView::OnUpdate() {
  if (!_isFlying) return;
  GetTransform().SetLocalPosition(_startPos - _startPos * std::clamp(_lerpValue, 0.0f, 1.0f));
  if (_lerpValue == 1.0f) {
    StopFlying();
    return;
  }
  // A slide time of zero or less arrives at once instead of dividing by it.
  const float step = FlyTime > 0.0f ? engine::Time::DeltaTime() / FlyTime : 1.0f;
  _lerpValue = std::clamp(_lerpValue + step, 0.0f, 1.0f);
}
