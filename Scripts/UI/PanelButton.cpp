/*
 * Sets the panel active or inactive on a click, as Open says. The click listener captures this, so
 * OnCreate keeps its id and OnDestroy uses it to take the listener off the button.
 */
#include "Scripts/UI/PanelButton.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

void PanelButton::Fields(engine::FieldVisitor& v) {
  v.Field("Open", Open);
  v.Field("Panel", _panel);
}

void PanelButton::OnCreate() {
  _button = GetComponent<engine::Button>();
  if (engine::Button* button = _button.Get())
    _clickListener = button->AddClickListener([this] {
      if (engine::SceneObject* panel = _panel.Get()) panel->SetActive(Open);
    });
}

void PanelButton::OnDestroy() {
  if (engine::Button* button = _button.Get()) button->RemoveClickListener(_clickListener);
}
