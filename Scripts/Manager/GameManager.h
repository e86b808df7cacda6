#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/Interfaces/GEMPVocabulary.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GamePauseFlag.h"
#include "engine/core/Component.h"

// The game flow of the start scene: creates the screens through the factory, loads the player's
// data and the level a step per frame, and handles pause, failure, completion, restart and the
// application going to the background, when it leaves a reminder notification.
class GameManager : public engine::Component,
                    public virtual IPlayerFail,
                    public virtual IGamePause,
                    public virtual IRestartGame,
                    public virtual IPlayerCompleteLevel,
                    public virtual IContinueGameAfterFail {
 public:
  // A screen created (Event) and then shown or hidden (Entity) when the game starts.
  struct UIInstantiate {
    GEMP::Events Event{};
    GEMP::Entity Entity{};
    bool Active = false;

    void Fields(engine::FieldVisitor& v);
  };

  static constexpr float kMainScreenSettleSeconds = 1.5f;

  // Set while the game is paused; timers that wait out the pause read it every frame.
  static inline bool& GamePause = GamePauseFlag::Value;

  GameManager();

  void Fields(engine::FieldVisitor& v) override;

  // The tutorial island is played while the progress record's TutorialLevel is 0.
  static bool IsTutorialLevel();
  bool PlayerFailed() const { return _playerFail; }
  // The player's own restart in the middle of play: the flow's restart, with the level number
  // kept and the ledger's transaction discarded as after a failure. The main counts already
  // hold everything gathered, so committing it would count it twice.
  void RestartKeepingLevel();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void I_PlayerFail(Payload*) override;
  void I_GamePause(Payload* data) override;
  void I_RestartGame(Payload*) override;
  void I_PlayerCompleteLevel(Payload*) override;
  void I_ContinueGameAfterFail(Payload*) override;

  static void ResetForTests();

 private:
  void CreateScreens();
  engine::Routine Loading();
  engine::Routine Restart();
  static void SendStartLevel();

  bool _playerFail = false;
  // Set by RestartKeepingLevel until its restart has settled the ledger.
  bool _keepLevel = false;
  int32_t _loadingStageCount = 10;
  std::vector<UIInstantiate> _UIToInstantiate;
  std::vector<GEMP::Events> _managersToInstantiate;
};
