/*
 * Drives the game from start-up through level after level by sending GEMP events and running two
 * routines spread over frames. OnCreate sets up the platform and the screens, then OnStart
 * registers the listeners and starts Loading, which brings up the data, the managers and the
 * level. The event handlers record how a level ended, and Restart uses those flags to commit or
 * discard the pending earnings before it sends the restart stages. Saving rides along: pending
 * changes are checked once a frame, and a pause of the application saves straight away.
 */
#include "Scripts/Manager/GameManager.h"

#include <memory>
#include <utility>

#include "Scripts/Interfaces/Messages/AnalyticsSoundMessages.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Manager/AudioData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Notifications.h"

namespace {

using Events = GEMP::Events;
using Entity = GEMP::Entity;

constexpr int kTargetFrameRate = 60;
// The exit code of a start that cannot load the game's data.
constexpr int kCannotStartExitCode = 1;
constexpr double kReminderDelaySeconds = 24.0 * 60.0 * 60.0;

const engine::NotificationChannel kChannel{"Saltmere", "Default Channel", "Generic notifications",
                                           4};

engine::Notification Reminder() {
  engine::Notification reminder;
  reminder.channelId = kChannel.id;
  reminder.title = "SOS! Islands need your help!";
  reminder.text = "Clean the trash and restore harmony!";
  reminder.smallIcon = "icon_0";
  reminder.accentColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  reminder.fireTime = engine::Time::WallClockSeconds() + kReminderDelaySeconds;
  return reminder;
}

int32_t CurrentLevel() {
  const PlayerPrefsDataObject* data = DataManager::PlayerData();
  return data ? data->CurrentLevel : 0;
}

GempWrapper::Messages LoadingComplete() {
  return {std::make_shared<LoadingComplete_Message>()};
}

void EmitProgress(float progress) {
  UpdateLoadingProgress_Message message(progress);
  GEMP::Emit(Events::UpdateLoadingProgress, &message);
}

}  // namespace

void GameManager::UIInstantiate::Fields(engine::FieldVisitor& v) {
  v.Field("Event", Event);
  v.Field("Entity", Entity);
  v.Field("Active", Active);
}

// The order counts: the game screen is created before the screens inside it are hidden, and the
// level is requested last, after the input, timer and analytics managers.
GameManager::GameManager()
    : _UIToInstantiate{{Events::UIGameScreen, Entity::UIGameScreen, true},
                       {Events::UIMainScreen, Entity::UIMainScreen, false},
                       {Events::UIHUDScreen, Entity::UIHUDScreen, false},
                       {Events::UIEndScreen, Entity::UIEndScreen, false},
                       {Events::UIFailScreen, Entity::UIFailScreen, false},
                       {Events::UITitleScreen, Entity::UITitleScreen, true},
                       {Events::UISimpleLoadingScreen, Entity::UISimpleLoadingScreen, true}},
      _managersToInstantiate{Events::CreateInputManager, Events::CreateTimerManager,
                             Events::CreateAnalyticsManager, Events::CreateLevel} {}

void GameManager::Fields(engine::FieldVisitor& v) {
  v.Field("_loadingStageCount", _loadingStageCount);
  v.Field("_UIToInstantiate", _UIToInstantiate);
  v.Field("_managersToInstantiate", _managersToInstantiate);
}

bool GameManager::IsTutorialLevel() {
  return TutorialManager::IsTutorialForCurrentMiniGame();
}

void GameManager::OnCreate() {
  engine::Application& app = engine::Application::Current();
  app.SetTargetFrameRate(kTargetFrameRate);
  app.SetScreenNeverSleeps(true);
  engine::Notifications& notifications = engine::Notifications::Current();
  notifications.RegisterChannel(kChannel);
  notifications.CancelAll();
  CreateScreens();
}

// The factory creates the game, title and curtain screens; the other entries only hide the
// screens that live inside the game screen.
void GameManager::CreateScreens() {
  for (const UIInstantiate& ui : _UIToInstantiate) {
    GEMP::Emit(ui.Event);
    GempWrapper::SetActive(ui.Entity, ui.Active, -1);
  }
}

void GameManager::OnStart() {
  GEMP::AddAllInterfaceListeners(this);
  StartRoutine(Loading());
}

void GameManager::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

// Each co_await gives a frame back, so the title screen can be drawn and show progress between
// steps. Neither this routine nor Restart sets GamePause back to false.
engine::Routine GameManager::Loading() {
  GamePause = true;
  GempWrapper::ChangeUIStateWithoutPreloadScreen(Entity::UITitleScreen, {});
  // Without its base data nothing of the game can run; DataManager has said which file and why.
  if (!DataManager::Init()) {
    // Asking to quit does not end this routine; the co_return keeps the steps below from running
    // without data.
    engine::Application::Current().Quit(kCannotStartExitCode);
    co_return;
  }
  while (!DataManager::PlayerData()) co_await engine::NextFrame();
  ResourceManager::Init();
  co_await engine::NextFrame();
  AudioData::Initialize();
  co_await engine::NextFrame();
  TutorialManager::Init();
  co_await engine::NextFrame();
  for (const Events managerRequest : _managersToInstantiate) {
    GEMP::Emit(managerRequest);
    co_await engine::NextFrame();
  }
  engine::Analytics::Current().Initialize();
  co_await engine::NextFrame();
  for (int32_t stage = 0; stage < _loadingStageCount; ++stage) {
    GEMP::Emit(LoadingStage_Message(stage));
    // With 4 stages this sends 0, 0.25, 0.5 and 0.75, and the 1.0 follows after the loop. A count
    // of zero skips the loop, so nothing is divided by it.
    EmitProgress(static_cast<float>(stage) / static_cast<float>(_loadingStageCount));
    co_await engine::NextFrame();
  }
  EmitProgress(1.0f);
  GempWrapper::ChangeUIState(Entity::UIMainScreen, LoadingComplete());
  co_await engine::Seconds(kMainScreenSettleSeconds);
  SendStartLevel();
}

engine::Routine GameManager::Restart() {
  GamePause = true;
  GempWrapper::ChangeUIState(Entity::UITitleScreen, {});
  co_await engine::NextFrame();
  GEMP::Emit(Events::GlobalDestroy);
  co_await engine::NextFrame();
  if (_playerFail || std::exchange(_keepLevel, false)) {
    // A failed level, or one replayed through RestartKeepingLevel, loses its pending earnings and
    // CurrentLevel stays as it is.
    ResourceManager::DiscardTransaction();
  } else {
    // A level won at CurrentLevel 4 makes it 5 before the restart stages go out, so listeners
    // reading it there see the new number.
    if (PlayerPrefsDataObject* data = DataManager::PlayerData()) data->CurrentLevel += 1;
    ResourceManager::CompleteTransaction();
  }
  co_await engine::NextFrame();
  for (int32_t stage = 0; stage < _loadingStageCount; ++stage) {
    GEMP::Emit(RestartStage_Message(stage));
    EmitProgress(static_cast<float>(stage) / static_cast<float>(_loadingStageCount));
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  GempWrapper::ChangeUIState(Entity::UIMainScreen, LoadingComplete());
  // The flag must last until the commit-or-discard choice above has read it, and be down before
  // the next level, whose earnings would otherwise be discarded.
  _playerFail = false;
  SendStartLevel();
}

void GameManager::SendStartLevel() {
  AnalyticsSend_Message message(AnalyticsType::StartLevel, CurrentLevel());
  GEMP::Emit(Events::AnalyticsSend, &message);
}

void GameManager::I_PlayerFail(Payload*) {
  // Set before any event goes out, since the restart reads it. In a tutorial the fail screen is
  // skipped and the restart is requested at once.
  _playerFail = true;
  GEMP::Emit(GamePause_Message(true));
  if (TutorialManager::IsTutorial())
    GEMP::Emit(Events::RestartGame);
  else
    GempWrapper::ChangeUIState(Entity::UIFailScreen, {});
}

void GameManager::I_GamePause(Payload* data) {
  if (const auto* message = As<GamePause_Message>(data)) GamePause = message->IsPaused;
}

void GameManager::I_RestartGame(Payload*) {
  StartRoutine(Restart());
}

void GameManager::RestartKeepingLevel() {
  // Set before the event, because Restart reads it to choose.
  _keepLevel = true;
  GEMP::Emit(Events::RestartGame);
}

// The level's earnings stay pending until the restart commits them; throwing them away here
// would leave the restart nothing to commit and cost the player every completed level's gains.
void GameManager::I_PlayerCompleteLevel(Payload*) {
  GEMP::Emit(GamePause_Message(true));
  GempWrapper::ChangeUIState(Entity::UIEndScreen, {});
  // With 30 earned and 120 kept the message carries 150 and 30. The sum holds here because the
  // earnings are still pending and not yet part of the kept amount.
  const int32_t earned = ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, true);
  const int32_t kept = ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, false);
  AnalyticsSend_Message message(AnalyticsType::CompleteLevel, CurrentLevel(), earned + kept,
                                earned);
  GEMP::Emit(Events::AnalyticsSend, &message);
}

void GameManager::I_ContinueGameAfterFail(Payload*) {
  // Without a failure, or on a second event for the same one, nothing happens. Clearing the flag
  // lets a later completion commit its earnings instead of losing them.
  if (!_playerFail) return;
  _playerFail = false;
  GEMP::Emit(GamePause_Message(false));
  AnalyticsSend_Message message(AnalyticsType::ContinueLevel, CurrentLevel());
  GEMP::Emit(Events::AnalyticsSend, &message);
}

void GameManager::OnUpdate() {
  DataManager::SaveWhenDue();
}

void GameManager::OnApplicationPause(bool paused) {
  engine::Notifications& notifications = engine::Notifications::Current();
  if (!paused) {
    notifications.CancelAll();
    return;
  }
  // Writes at once whether or not a change is pending: a paused application may be ended by the
  // system without another call.
  DataManager::SavePlayerPrefs();
  // The 24 hours count from this pause, since Reminder reads the clock when it is called; coming
  // back cancels it.
  notifications.Schedule(Reminder());
}

void GameManager::ResetForTests() {
  GamePause = false;
}
