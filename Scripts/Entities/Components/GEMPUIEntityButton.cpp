/*
 * Turns clicks and touches on a button into bus events, and bus messages into changes of its text,
 * colours, sprite and interactable state. Initialisation finds the parts, registers the click
 * listener and prepares the sound message that OnClick plays. Pointer down and up set and clear
 * the hold state, which OnUpdate counts in frames to report a long press. Press, hold and release
 * messages carry ButtonEvent and CustomData, so a receiver can tell which button they concern.
 */
#include "Scripts/Entities/Components/GEMPUIEntityButton.h"

#include "Scripts/Entities/Components/SFXEntity.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/VibrationUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using TypeColor = UISetColor_Message::TypeColor;

// The state colour a colour type names, or null for the types that are not state colours.
engine::Color* StateColor(engine::Button::ColorBlock& colors, TypeColor type) {
  switch (type) {
    case TypeColor::Normal:
      return &colors.normalColor;
    case TypeColor::Disabled:
      return &colors.disabledColor;
    case TypeColor::Highlighted:
      return &colors.highlightedColor;
    case TypeColor::Pressed:
      return &colors.pressedColor;
    case TypeColor::None:
    case TypeColor::Text:
    case TypeColor::Image:
      break;
  }
  return nullptr;
}

}  // namespace

GEMPUIEntityButton::~GEMPUIEntityButton() {
  // The listener captures this, so it must be gone before the object is.
  StopListeningToButton();
}

void GEMPUIEntityButton::Fields(engine::FieldVisitor& v) {
  GEMPUIEntity::Fields(v);
  v.Field("ClickSoundEffect", ClickSoundEffect);
  v.Field("SFXTrackNumber", SFXTrackNumber);
  v.Field("VibrateOnPush", VibrateOnPush);
  v.Field("VibrateOnUp", VibrateOnUp);
  v.Field("ButtonEvent", ButtonEvent);
  v.Field("ButtonEventString", ButtonEventString);
}

void GEMPUIEntityButton::AfterBaseInit() {
  GEMPUIEntity::AfterBaseInit();
  // Must come before _button is looked up again, since it removes the listener from the old one.
  // Without it a second initialisation would leave two listeners and each click would count twice.
  StopListeningToButton();
  _button = GetComponent<engine::Button>();
  _text = GetComponentInChildren<engine::Text>(true);
  _image = GetComponent<engine::Image>();
  _sfxEntity = GetComponentInParent<SFXEntity>(true);
  if (_button) _clickListener = _button->AddClickListener([this] { OnClick(); });
  if (_sfxEntity) {
    _sfxEntityInstanceID = _sfxEntity->GetSceneObject().GetInstanceID();
    // Built here from the current fields and reused by each click.
    _sfxEntetyMessage =
        SoundPlay_Message(_sfxEntityInstanceID, ClickSoundEffect,
                          SFXEntity::SoundEventType::PlayWithCustomVolume, SFXTrackNumber, 1.0f, 1);
  }
  if (auto named = GEMP::ParseEvent(ButtonEventString)) ButtonEvent = *named;
}

void GEMPUIEntityButton::StopListeningToButton() {
  if (_button && _clickListener) _button->RemoveClickListener(_clickListener);
  // Zero stands for no listener, which makes a repeated call do nothing.
  _clickListener = 0;
}

void GEMPUIEntityButton::OnClick() {
  if (ClickSoundEffect != ::SoundEffect::NONE && _sfxEntity)
    _sfxEntity->I_SoundPlay(&_sfxEntetyMessage);
  GEMP::Emit(ButtonEvent, &CustomData);
}

// Presses, holds and releases are reported whether or not the button is interactable, so a
// switched-off button can still answer a touch (a tap, a hint); only its click is switched off.
void GEMPUIEntityButton::OnPointerDown(const engine::PointerEventData&) {
  _holdNow = true;
  if (VibrateOnPush) VibrationUtils::Vibrate(true, VibrationUtils::VibrationType::Small);
  UIPointerDown_Message message(ButtonEvent, CustomData);
  GEMP::Emit(GEMP::Events::UIPointerDown, &message);
}

void GEMPUIEntityButton::OnPointerUp(const engine::PointerEventData&) {
  _ticks = 0;
  _holdNow = false;
  if (VibrateOnUp) VibrationUtils::Vibrate(true, VibrationUtils::VibrationType::Small);
  UIPointerUp_Message message(ButtonEvent, CustomData);
  GEMP::Emit(GEMP::Events::UIPointerUp, &message);
}

void GEMPUIEntityButton::OnUpdate() {
  if (!_holdNow) return;
  // The test sees the count before it is raised: the first four updates of a hold compare 0 to 3
  // and stay silent, the fifth compares 4 and reports.
  if (_ticks++ > kHoldFrames) GEMP::Emit(UIHold_Message(ButtonEvent, CustomData));
}

void GEMPUIEntityButton::OnDisable() {
  // Without this, a button disabled in mid-press would resume its hold when enabled again without
  // a release.
  _ticks = 0;
  _holdNow = false;
}

void GEMPUIEntityButton::I_UISetText(Payload* data) {
  auto* m = Addressed<UISetText_Message>(data);
  if (m && _text) _text->SetText(m->Text);
}

void GEMPUIEntityButton::I_UISetColor(Payload* data) {
  auto* m = Addressed<UISetColor_Message>(data);
  if (!m) return;
  if (m->ColorType == TypeColor::Text && _text) _text->SetColor(m->Color);
  if (m->ColorType == TypeColor::Image && _image) _image->SetColor(m->Color);
  if (!_button) return;
  // The state colours are edited in a copy, which takes effect only through SetColors. For a type
  // that is not a state colour the copy goes back unchanged.
  engine::Button::ColorBlock colors = _button->Colors();
  if (engine::Color* state = StateColor(colors, m->ColorType)) *state = m->Color;
  _button->SetColors(colors);
}

void GEMPUIEntityButton::I_UISetSprite(Payload* data) {
  auto* m = Addressed<UISetSprite_Message>(data);
  if (m && _image) ApplySprite(*_image, *m);
}

void GEMPUIEntityButton::I_UISetInteractable(Payload* data) {
  auto* m = Addressed<UISetInteractable_Message>(data);
  if (m && _button) _button->SetInteractable(m->Interactable);
}
