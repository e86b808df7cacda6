#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The player's switches of the settings record.
#define GAME_SETTING_VALUES(X) X(Music, 0) X(Sounds, 1) X(Vibration, 2)
ENGINE_NAMED_ENUM(inline, GameSetting, int32_t, GAME_SETTING_VALUES)
#undef GAME_SETTING_VALUES

// A button of the settings panel that switches one setting over: the mixer or the vibration
// follows at once and the settings file is written, so the choice survives a restart. Its
// label reads "<Caption>: On" or "Off" and its image takes the on or off colour.
class SettingsToggle : public engine::Component {
 public:
  ::GameSetting Setting = ::GameSetting::Music;
  std::string Caption;
  engine::Color OnColor{0.3f, 0.75f, 0.35f, 1.0f};
  engine::Color OffColor{0.45f, 0.45f, 0.5f, 1.0f};

  void Fields(engine::FieldVisitor& v) override;

  // The setting's value in the settings record; false before the settings are loaded.
  bool IsOn() const;
  void Toggle();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Show();

  engine::Ref<engine::Text> _label;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _image;
  int _clickListener = 0;
};
