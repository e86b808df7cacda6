#pragma once

#include "Scripts/Entities/Components/GEMPUIEntityControlFill.h"
#include "engine/ui/Scrollbar.h"

// A scroll bar whose value follows UIFillAmount, animated over game time unless forced.
class GEMPUIEntityScrollbar : public GEMPUIEntityControlFill<engine::Scrollbar> {
 protected:
  void AfterBaseInit() override;
  engine::Scrollbar* FillControl() const override { return _scrollbar.Get(); }

  engine::Ref<engine::Scrollbar> _scrollbar;
};
