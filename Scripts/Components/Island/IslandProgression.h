#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Components/Island/CompleteIslandCondition.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"

// The level's chain of islands, on the level root: one condition per island in play order. Only
// the current island's condition hears the bus's progression reports, so in play a report meant
// for a later island is lost. When it is used up the island finishes, the next one becomes
// current, and the fourth island back leaves the scene.
//
// While the level loads, the saved states replay every finished island's reports, in whatever
// order their triggers happen to start (a storage trigger reports on its first frame, a cell
// trigger as it starts): a report the current island does not take then waits for the islands
// after it, so a restart never loses an island that was finished.
class IslandProgression : public engine::Component,
                          public virtual IIslandProgression,
                          public virtual ILoadingComplete {
 public:
  // Finished islands kept in the scene behind the current one.
  static constexpr int32_t kFinishedIslandsKept = 3;

  ~IslandProgression() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_IslandProgression(Payload* data) override;
  void I_LoadingComplete(Payload* data) override;

  int32_t CurrentIslandIndex() const { return _currentIslandIndex; }
  const std::vector<CompleteIslandCondition>& Conditions() const {
    return _completeIslandConditionList;
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Why the list cannot make a chain, or empty when it can.
  std::string CheckConditions() const;
  CompleteIslandCondition* Current();
  void Listen(int32_t index);
  void StopListening();
  void CompleteCurrent();
  void OfferHeldReports();
  using ProgressionType = IslandProgression_Message::ProgressionType;

  std::vector<CompleteIslandCondition> _completeIslandConditionList;
  // Index into the list rather than a pointer, which a list of records may not keep.
  int32_t _currentCompleteCondition = -1;
  int32_t _currentIslandIndex = 0;
  engine::Event<>::HandlerId _completeHandler = 0;
  bool _isLoadingComplete = false;
  // Reports of the loading replay that no island has taken yet.
  std::vector<ProgressionType> _heldWhileLoading;
};
