/*
 * Looks up the slider that FillControl hands to the shared fill code.
 */
#include "Scripts/Entities/Components/GEMPUIEntitySlider.h"

void GEMPUIEntitySlider::AfterBaseInit() {
  GEMPUIEntityControlFill::AfterBaseInit();
  _slider = GetComponent<engine::Slider>();
}
