#pragma once

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace engine

// Escape, or the back key on a phone, pauses the game under a panel with Resume, Settings,
// "Restart island" and, where the platform lets an app end itself, "Quit"; the same key backs
// out again (out of the settings first). Restarting runs the flow's restart with the level kept
// and the character back at the island's start; the islands' progress stays as it is. Quitting
// saves as going to the background does, then asks the host to stop. While paused the game's pause
// flag is set, the stick is let go and game time stands still, so nothing moves behind the panel.
// It lives on the main screen, so the key does nothing on the title, end and fail screens, and
// nothing while the curtain of a failure or a restart closes over it.
class PausePanel : public engine::Component,
                   public virtual IPlayerFail,
                   public virtual IRestartGame,
                   public virtual IPlayerCompleteLevel,
                   public virtual IContinueGameAfterFail,
                   public virtual ILoadingComplete {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void Pause();
  void Resume();
  bool IsPaused() const { return _paused; }
  void RestartIsland();
  void Quit();

  void I_PlayerFail(Payload* data) override;
  void I_RestartGame(Payload* data) override;
  void I_PlayerCompleteLevel(Payload* data) override;
  void I_ContinueGameAfterFail(Payload* data) override;
  void I_LoadingComplete(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Back();
  bool SettingsShown() const;
  // The flow takes the screen away: the pause gives way, and the key waits for the next level.
  void CurtainComing();
  void HideQuit();

  engine::Ref<engine::SceneObject> _panel;
  engine::Ref<engine::SceneObject> _settings;
  engine::Ref<engine::Button> _resume;
  engine::Ref<engine::Button> _restart;
  engine::Ref<engine::Button> _quit;
  // The panel's box, one row shorter where there is no Quit.
  engine::Ref<engine::RectTransform> _box;
  bool _paused = false;
  // The time scale the pause replaced.
  float _timeScale = 1.0f;
  // The game's pause flag as the pause found it: the flow keeps it set through play and after
  // the level is over, so a resume must hand it back rather than clear it.
  bool _pauseFlag = false;
  // From a failure or a restart until the next level (or the continue) is on screen.
  bool _curtain = false;
  // From the level's completion until the next level: whatever follows the pause message was
  // stopped for good then, and a resume must not start it again.
  bool _levelOver = false;
  int _resumeListener = 0;
  int _restartListener = 0;
  int _quitListener = 0;
};
