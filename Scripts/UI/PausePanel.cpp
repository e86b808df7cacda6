#include "Scripts/UI/PausePanel.h"

#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Island/SavedPlayerPlace.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void PausePanel::Fields(engine::FieldVisitor& v) {
  v.Field("Panel", _panel);
  v.Field("Settings", _settings);
  v.Field("Resume", _resume);
  v.Field("Restart", _restart);
  v.Field("Quit", _quit);
  v.Field("Box", _box);
}

void PausePanel::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  if (engine::Button* resume = _resume.Get())
    _resumeListener = resume->AddClickListener([this] { Resume(); });
  if (engine::Button* restart = _restart.Get())
    _restartListener = restart->AddClickListener([this] { RestartIsland(); });
  if (engine::Button* quit = _quit.Get())
    _quitListener = quit->AddClickListener([this] { Quit(); });
  if (!engine::Application::Current().CanQuit()) HideQuit();
}

// The box loses the row Quit stood in: the distance between it and the button above it.
void PausePanel::HideQuit() {
  engine::Button* quit = _quit.Get();
  if (!quit || !quit->GetSceneObject().ActiveSelf()) return;
  quit->GetSceneObject().SetActive(false);
  const auto* quitRect = quit->GetComponent<engine::RectTransform>();
  const auto* above = _restart ? _restart->GetComponent<engine::RectTransform>() : nullptr;
  if (engine::RectTransform* box = _box.Get(); box && quitRect && above) {
    const float row = above->AnchoredPosition().y - quitRect->AnchoredPosition().y;
    box->SetSizeDelta(box->SizeDelta() - glm::vec2(0.0f, row));
  }
}

void PausePanel::RestartIsland() {
  engine::Scene& scene = GetSceneObject().GetScene();
  GameManager* flow = scene.FindObjectOfType<GameManager>();
  if (!flow || _curtain) return;
  if (IslandProgression* chain = scene.FindObjectOfType<IslandProgression>())
    SaveIslandStartAsPlayerPlace(*chain);
  flow->RestartKeepingLevel();
}

// As closing the window: every component hears the application pause and the progress is
// written; a save that failed makes the exit code say so.
void PausePanel::Quit() {
  GetSceneObject().GetScene().SendApplicationPause(true);
  engine::Application::Current().Quit(DataManager::LastSaveFailed() ? 1 : 0);
}

void PausePanel::OnDestroy() {
  if (engine::Button* resume = _resume.Get()) resume->RemoveClickListener(_resumeListener);
  if (engine::Button* restart = _restart.Get()) restart->RemoveClickListener(_restartListener);
  if (engine::Button* quit = _quit.Get()) quit->RemoveClickListener(_quitListener);
  GEMP::RemoveAllInterfaceListeners(this);
}

void PausePanel::OnUpdate() {
  if (engine::Input::Current().GetKeyDown(engine::Key::Escape) && !_curtain) Back();
}

// A screen that goes away under a pause must not leave the game frozen.
void PausePanel::OnDisable() {
  Resume();
}

// Each press takes one step back. With the settings open over a pause, the first press closes the
// settings, the second resumes and a third pauses again.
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
