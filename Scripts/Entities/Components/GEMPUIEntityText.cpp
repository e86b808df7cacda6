/*
 * Passes two bus messages on to a text component on the same object. The component is looked up
 * once at initialisation; without one, both messages are ignored.
 */
#include "Scripts/Entities/Components/GEMPUIEntityText.h"

#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "engine/ui/Text.h"

void GEMPUIEntityText::AfterBaseInit() {
  GEMPUIEntity::AfterBaseInit();
  _text = GetComponent<engine::Text>();
}

void GEMPUIEntityText::I_UISetText(Payload* data) {
  auto* m = Addressed<UISetText_Message>(data);
  if (m && _text) _text->SetText(m->Text);
}

void GEMPUIEntityText::I_UISetColor(Payload* data) {
  auto* m = Addressed<UISetColor_Message>(data);
  if (m && _text) _text->SetColor(m->Color);
}
