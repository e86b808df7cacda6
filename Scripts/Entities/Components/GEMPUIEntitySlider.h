#pragma once

#include "Scripts/Entities/Components/GEMPUIEntityControlFill.h"
#include "engine/ui/Slider.h"

// A slider whose value follows UIFillAmount, animated over game time unless forced.
class GEMPUIEntitySlider : public GEMPUIEntityControlFill<engine::Slider> {
 protected:
  void AfterBaseInit() override;
  engine::Slider* FillControl() const override { return _slider.Get(); }

  engine::Ref<engine::Slider> _slider;
};
