/*
 * Records for pausing, failing, finishing a level and loading stages. Most fix their event in the
 * constructor, so MessageEvent() tells what they are. UpdateLoadingProgress_Message and
 * ContinueGameAfterFail_Message derive straight from Payload and have no such event, so they must
 * not be treated as GEMPBaseMessage.
 */
#pragma once

#include <cstdint>

#include "Scripts/Interfaces/GEMPBaseMessage.h"

// Frame ticks and game flow.

// The Update event travels without a payload; the record is never filled.
class Update_Message : public GEMPBaseMessage {
 public:
  Update_Message() : GEMPBaseMessage(GEMP::Events::Update) {}
};

class GamePause_Message : public GEMPBaseMessage {
 public:
  // One event covers both directions: true for pausing, false for resuming.
  bool IsPaused = false;

  explicit GamePause_Message(bool isPaused)
      : GEMPBaseMessage(GEMP::Events::GamePause), IsPaused(isPaused) {}
};

// ContinueGameAfterFail travels without a payload; the record is never filled.
class ContinueGameAfterFail_Message : public Payload {};

class PlayerFail_Message : public GEMPBaseMessage {
 public:
  int32_t CurrencyCollected = 0;

  explicit PlayerFail_Message(int32_t currencyCollected)
      : GEMPBaseMessage(GEMP::Events::PlayerFail), CurrencyCollected(currencyCollected) {}
};

class PlayerCompleteLevel_Message : public GEMPBaseMessage {
 public:
  int32_t Currency = 0;
  int32_t Score = 0;
  bool BestScore = false;

  // Currency and score are both int32_t, so swapping them compiles without an error; keep the
  // order.
  PlayerCompleteLevel_Message(int32_t currency, int32_t score, bool bestScore)
      : GEMPBaseMessage(GEMP::Events::PlayerCompleteLevel),
        Currency(currency),
        Score(score),
        BestScore(bestScore) {}
};

class LoadingStage_Message : public GEMPBaseMessage {
 public:
  int32_t StageId = 0;

  // Explicit, so a plain stage number cannot turn into a message by accident.
  explicit LoadingStage_Message(int32_t stageId)
      : GEMPBaseMessage(GEMP::Events::LoadingStage), StageId(stageId) {}
};

class RestartStage_Message : public GEMPBaseMessage {
 public:
  int32_t StageId = 0;

  explicit RestartStage_Message(int32_t stageId)
      : GEMPBaseMessage(GEMP::Events::RestartStage), StageId(stageId) {}
};

class LoadingComplete_Message : public GEMPBaseMessage {
 public:
  LoadingComplete_Message() : GEMPBaseMessage(GEMP::Events::LoadingComplete) {}
};

class UpdateLoadingProgress_Message : public Payload {
 public:
  // From 0 to 1.
  float Progress = 0.0f;

  // Stores the value without clamping, so the sender has to keep it in range.
  explicit UpdateLoadingProgress_Message(float progress) : Progress(progress) {}
};
