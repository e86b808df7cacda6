#pragma once

#include <algorithm>

#include "Scripts/Entities/Components/GEMPUIEntity.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"

// What the slider and scroll bar entities share: UIFillAmount moves the control's value to
// FillAmount, at once with Force, else over 1 / FillLerpSpeed seconds of game time, as the image
// entity animates its fill (but without resetting the value at initialisation). Control is a
// control with Value() and SetValue(float); the entity finds it and hands it over through
// FillControl().
template <class Control>
class GEMPUIEntityControlFill : public GEMPUIEntity, public virtual IUIFillAmount {
 public:
  void Fields(engine::FieldVisitor& v) override {
    GEMPUIEntity::Fields(v);
    v.Field("FillLerpSpeed", FillLerpSpeed);
  }

  void I_UIFillAmount(Payload* data) override {
    auto* m = Addressed<UIFillAmount_Message>(data);
    Control* control = FillControl();
    if (!m || !control) return;
    _lastFill = control->Value();
    _newFillAmount = m->FillAmount;
    if (m->Force) {
      control->SetValue(m->FillAmount);
      _lerpTime = 1.0f;
    } else {
      _lerpTime = 0.0f;
    }
  }

  float FillLerpSpeed = 1.0f;

 protected:
  virtual Control* FillControl() const = 0;

  void OnUpdate() override {
    Control* control = FillControl();
    if (!control || _lerpTime >= 1.0f) return;
    _lerpTime = std::clamp(_lerpTime + engine::Time::DeltaTime() * FillLerpSpeed, 0.0f, 1.0f);
    control->SetValue(_lastFill + (_newFillAmount - _lastFill) * _lerpTime);
  }

  float _newFillAmount = 0.0f;
  float _lerpTime = 0.0f;
  float _lastFill = 0.0f;
};
