#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Island/CompleteIslandCondition.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "engine/core/Component.h"

// The level's chain of islands, on the level root: one condition per island in play order. Only
// the current island's condition hears the bus's progression reports, so in play a report meant
// for a later island is lost. When it is used up the island finishes, the next one becomes
// current, and the fourth island back leaves the scene. When the chain's last playable island
// (the last whose condition does not wait for what is coming soon) finishes in play, play ends
// for good: PlayerCompleteLevel.
//
// Where the chain stands is saved (IslandProgressionList, by Hash): a start finishes the
// islands play had finished, in their loading form, and gives the current one what it still
// waited for; the reports its triggers replay while loading are not counted again, so a start
// shows what play had shown, whatever order the triggers start in. A file from before the
// record replays the saved states instead: a report the current island does not take then
// waits for the islands after it, so such a start never loses an island that was finished.
class IslandProgression : public engine::Component,
                          public virtual IIslandProgression,
                          public virtual ILoadingComplete {
 public:
  // Finished islands kept in the scene behind the current one.
  static constexpr int32_t kFinishedIslandsKept = 3;

  ~IslandProgression() override;

  // Names the chain's saved record.
  std::string Hash = "IslandProgression";

  void Fields(engine::FieldVisitor& v) override;

  void I_IslandProgression(Payload* data) override;
  void I_LoadingComplete(Payload* data) override;

  int32_t CurrentIslandIndex() const { return _currentIslandIndex; }
  const std::vector<CompleteIslandCondition>& Conditions() const {
    return _completeIslandConditionList;
  }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Why the list cannot make a chain, or empty when it can.
  std::string CheckConditions() const;
  CompleteIslandCondition* Current();
  void Listen(int32_t index);
  void StopListening();
  void CompleteCurrent();
  void OfferHeldReports();
  // The position of the last island whose condition does not wait for ComingSoon; -1 for none.
  int32_t LastPlayableIndex() const;
  // Finishes the islands before the saved one and gives it what it still waited for.
  void RestoreSaved();
  // Writes where the chain stands into its saved record: the current island, or that one.
  void Mirror();
  void MirrorAt(int32_t index);
  using ProgressionType = IslandProgression_Message::ProgressionType;

  std::vector<CompleteIslandCondition> _completeIslandConditionList;
  // Index into the list rather than a pointer, which a list of records may not keep.
  int32_t _currentCompleteCondition = -1;
  int32_t _currentIslandIndex = 0;
  engine::Event<>::HandlerId _completeHandler = 0;
  bool _isLoadingComplete = false;
  int32_t _lastPlayable = -1;
  // Reports of the loading replay that no island has taken yet.
  std::vector<ProgressionType> _heldWhileLoading;
  std::shared_ptr<IslandProgressionDataType> _record;
  // The saved record as the file held it, when it held one: the chain is restored from it.
  std::shared_ptr<IslandProgressionDataType> _saved;
};
