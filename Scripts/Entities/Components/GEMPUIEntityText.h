#pragma once

#include "Scripts/Entities/Components/GEMPUIEntity.h"

namespace engine {
class Text;
}

// An interface text driven through the bus: its string and its colour.
class GEMPUIEntityText : public GEMPUIEntity,
                         public virtual IUISetText,
                         public virtual IUISetColor {
 public:
  void I_UISetText(Payload* data) override;
  void I_UISetColor(Payload* data) override;

 protected:
  void AfterBaseInit() override;

  engine::Ref<engine::Text> _text;
};
