#pragma once

#include <cstdint>

#include "Scripts/Manager/IAnalyticMessage.h"

// A level's start or completion, reported to the analytics service at most once per level
// number and outcome for the lifetime of the save data.
class DesignAnalyticLevel : public IAnalyticMessage {
 public:
  enum class OutcomeType : int32_t { Start = 0, Complete = 1 };

  DesignAnalyticLevel(int32_t levelN, OutcomeType outcome)
      : _subcategory(levelN), _outcome(outcome) {}

  // Records the level number in the save data and writes it before sending, so a crash after
  // the send cannot repeat the report. Without save data nothing is sent: the once-only rule
  // could not be kept.
  void SendAnalytic() override;

 private:
  int32_t _subcategory = 0;
  OutcomeType _outcome = OutcomeType::Start;
};
