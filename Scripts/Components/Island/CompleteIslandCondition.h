#pragma once

#include <vector>

#include "Scripts/Interfaces/Messages/ProgressionMessages.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class FieldVisitor;
}
class Island;

// What one island of the chain waits for: each report of a listed kind uses up one occurrence,
// and when none is left the island is done. Edited inside the level's IslandProgression.
class CompleteIslandCondition {
 public:
  using ProgressionType = IslandProgression_Message::ProgressionType;

  engine::Event<> OnComplete;

  void Fields(engine::FieldVisitor& v);

  // A kind no longer listed is ignored, so once used up the condition never fires again.
  void CheckProgression(ProgressionType type);

  // Keeps of the list only what `saved` holds, occurrence by occurrence: a saved record
  // never makes an island wait for more than its scene lists.
  void KeepOnly(const std::vector<ProgressionType>& saved);

  ::Island* Island() const { return _currentIsland.Get(); }
  const std::vector<ProgressionType>& Remaining() const { return _levelProgressionList; }

 private:
  std::vector<ProgressionType> _levelProgressionList;
  engine::Ref<::Island> _currentIsland;
};
