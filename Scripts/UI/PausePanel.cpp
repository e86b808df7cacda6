#include "Scripts/UI/PausePanel.h"

#include "Scripts/Manager/GameManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

void PausePanel::Fields(engine::FieldVisitor& v) {
  v.Field("Panel", _panel);
  v.Field("Settings", _settings);
  v.Field("Resume", _resume);
}

void PausePanel::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  if (engine::Button* resume = _resume.Get())
    _resumeListener = resume->AddClickListener([this] { Resume(); });
}

void PausePanel::OnDestroy() {
  if (engine::Button* resume = _resume.Get()) resume->RemoveClickListener(_resumeListener);
  GEMP::RemoveAllInterfaceListeners(this);
}

void PausePanel::OnUpdate() {
  if (engine::Input::Current().GetKeyDown(engine::Key::Escape) && !_curtain) Back();
}

// A screen that goes away under a pause must not leave the game frozen.
void PausePanel::OnDisable() {
  Resume();
}

void PausePanel::Back() {
  if (SettingsShown())
    _settings->SetActive(false);
  else if (_paused)
    Resume();
  else
    Pause();
}

bool PausePanel::SettingsShown() const {
  const engine::SceneObject* settings = _settings.Get();
  return settings && settings->ActiveSelf();
}

void PausePanel::Pause() {
  if (_paused) return;
  _paused = true;
  _pauseFlag = GameManager::GamePause;
  if (engine::SceneObject* panel = _panel.Get()) panel->SetActive(true);
  GEMP::Emit(GEMP::Events::ReleaseJoystick);
  GempWrapper::GamePause(true);
  _timeScale = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0.0f);
}

void PausePanel::Resume() {
  if (!_paused) return;
  _paused = false;
  if (engine::SceneObject* panel = _panel.Get()) panel->SetActive(false);
  if (engine::SceneObject* settings = _settings.Get()) settings->SetActive(false);
  engine::Time::SetTimeScale(_timeScale);
  // What follows the message (the character's interactions) carries on; the flag itself goes
  // back to what the flow had made it.
  if (!_levelOver) GempWrapper::GamePause(false);
  GameManager::GamePause = _pauseFlag;
}

void PausePanel::CurtainComing() {
  _curtain = true;
  // The flow keeps the game paused behind the curtain; the curtain itself needs time to run.
  _pauseFlag = true;
  Resume();
}

void PausePanel::I_PlayerFail(Payload*) {
  CurtainComing();
}

void PausePanel::I_RestartGame(Payload*) {
  CurtainComing();
}

void PausePanel::I_PlayerCompleteLevel(Payload*) {
  _levelOver = true;
}

void PausePanel::I_ContinueGameAfterFail(Payload*) {
  _curtain = false;
}

void PausePanel::I_LoadingComplete(Payload*) {
  _curtain = false;
  _levelOver = false;
}
