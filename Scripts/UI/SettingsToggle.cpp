/*
 * Flips one stored setting per click and shows its state on the button. The click listener runs
 * Toggle, which changes the setting, saves and redraws; the redraw reads the settings record
 * again, so no copy of the value is kept here that could drift from it. Enabling the button
 * redraws as well, which picks up changes made while it was hidden.
 */
#include "Scripts/UI/SettingsToggle.h"

#include "Scripts/Manager/AudioData.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SettingsToggle::Fields(engine::FieldVisitor& v) {
  v.Field("Setting", Setting);
  v.Field("Caption", Caption);
  v.Field("OnColor", OnColor);
  v.Field("OffColor", OffColor);
  v.Field("Label", _label);
}

void SettingsToggle::OnCreate() {
  _button = GetComponent<engine::Button>();
  _image = GetComponent<engine::Image>();
  // A label named in the data wins; the search, inactive children included, is just the fallback.
  if (!_label) _label = GetComponentInChildren<engine::Text>(true);
  // The listener captures this, so OnDestroy has to remove it by the kept id, or a later click
  // could reach a destroyed toggle.
  if (engine::Button* button = _button.Get())
    _clickListener = button->AddClickListener([this] { Toggle(); });
}

void SettingsToggle::OnDestroy() {
  if (engine::Button* button = _button.Get()) button->RemoveClickListener(_clickListener);
}

void SettingsToggle::OnEnable() {
  Show();
}

bool SettingsToggle::IsOn() const {
  const GameSettingsDataObject* settings = DataManager::GameSettings();
  if (!settings) return false;
  switch (Setting) {
    case ::GameSetting::Music:
      return settings->EnableMusic;
    case ::GameSetting::Sounds:
      return settings->EnableSounds;
    case ::GameSetting::Vibration:
      return settings->EnableVibration;
  }
  return false;
}

// The sound library flips its own switches, since it must move the mixer with them.
void SettingsToggle::Toggle() {
  GameSettingsDataObject* settings = DataManager::GameSettings();
  if (!settings) return;
  switch (Setting) {
    case ::GameSetting::Music:
      AudioData::EnableMusic();
      break;
    case ::GameSetting::Sounds:
      AudioData::EnableSFX();
      break;
    case ::GameSetting::Vibration:
      settings->EnableVibration = !settings->EnableVibration;
      break;
  }
  // Saved after the flip, so the file gets the new value.
  DataManager::SaveGameSettings();
  Show();
}

void SettingsToggle::Show() {
  const bool on = IsOn();
  if (engine::Text* label = _label.Get()) {
    std::string text = Caption;
    text += on ? ": On" : ": Off";
    label->SetText(std::move(text));
  }
  if (engine::Image* image = _image.Get()) image->SetColor(on ? OnColor : OffColor);
}
