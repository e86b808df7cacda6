#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Components/Island/CompleteIslandCondition.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"

// The level's chain of islands, on the level root: one condition per island in play order. Only
// the current island's condition hears the bus's progression reports, so a report meant for a
// later island is lost. When it is used up the island finishes, the next one becomes current,
// and the fourth island back leaves the scene.
class IslandProgression : public engine::Component, public virtual IIslandProgression {
 public:
  // Finished islands kept in the scene behind the current one.
  static constexpr int32_t kFinishedIslandsKept = 3;

  ~IslandProgression() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_IslandProgression(Payload* data) override;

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

  std::vector<CompleteIslandCondition> _completeIslandConditionList;
  // Index into the list rather than a pointer, which a list of records may not keep.
  int32_t _currentCompleteCondition = -1;
  int32_t _currentIslandIndex = 0;
  engine::Event<>::HandlerId _completeHandler = 0;
};
