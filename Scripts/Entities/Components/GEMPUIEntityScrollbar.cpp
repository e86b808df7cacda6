/*
 * Looks up the scroll bar that FillControl hands to the shared fill code.
 */
#include "Scripts/Entities/Components/GEMPUIEntityScrollbar.h"

void GEMPUIEntityScrollbar::AfterBaseInit() {
  GEMPUIEntityControlFill::AfterBaseInit();
  _scrollbar = GetComponent<engine::Scrollbar>();
}
