#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// Escape, or the back key on a phone, pauses the game under a panel with Resume and Settings;
// the same key backs out again (out of the settings first). While paused the game's pause flag
// is set, the stick is let go and game time stands still, so nothing moves behind the panel.
// It lives on the main screen, so the key does nothing on the title, end and fail screens.
class PausePanel : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void Pause();
  void Resume();
  bool IsPaused() const { return _paused; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Back();
  bool SettingsShown() const;

  engine::Ref<engine::SceneObject> _panel;
  engine::Ref<engine::SceneObject> _settings;
  engine::Ref<engine::Button> _resume;
  bool _paused = false;
  // The time scale the pause replaced.
  float _timeScale = 1.0f;
  int _resumeListener = 0;
};
