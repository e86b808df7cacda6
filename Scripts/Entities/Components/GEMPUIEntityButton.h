#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Entities/Components/GEMPUIEntity.h"
#include "Scripts/Interfaces/Messages/AnalyticsSoundMessages.h"
#include "Scripts/Interfaces/SoundTypes.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SFXEntity;

// An interface button driven through the bus. A click plays its sound on the nearest sound
// entity above it and emits ButtonEvent with the button's CustomData; press, release and every
// frame of a hold from the fifth on are reported too, with a tap when the flags ask for one.
class GEMPUIEntityButton : public GEMPUIEntity,
                           public engine::PointerHandler,
                           public virtual IUISetText,
                           public virtual IUISetColor,
                           public virtual IUISetSprite,
                           public virtual IUISetInteractable {
 public:
  // A hold is reported once more frames than this have passed since the press.
  static constexpr int32_t kHoldFrames = 3;

  ~GEMPUIEntityButton() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_UISetText(Payload* data) override;
  void I_UISetColor(Payload* data) override;
  void I_UISetSprite(Payload* data) override;
  void I_UISetInteractable(Payload* data) override;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  bool HoldNow() const { return _holdNow; }

  ::SoundEffect ClickSoundEffect = ::SoundEffect::UI_Click;
  int32_t SFXTrackNumber = -1;
  bool VibrateOnPush = false;
  bool VibrateOnUp = true;
  GEMP::Events ButtonEvent{};
  // The event by name; when it names an event it replaces ButtonEvent at initialisation.
  std::string ButtonEventString;

 protected:
  void AfterBaseInit() override;
  void OnUpdate() override;
  void OnDisable() override;

  int32_t _sfxEntityInstanceID = 0;
  SoundPlay_Message _sfxEntetyMessage;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _image;
  engine::Ref<SFXEntity> _sfxEntity;
  bool _holdNow = false;
  int32_t _ticks = 0;

 private:
  void OnClick();
  void StopListeningToButton();

  int _clickListener = 0;
};
