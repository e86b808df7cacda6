#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Scripts/Interfaces/Messages/ProgressionMessages.h"
#include "Scripts/Manager/Data/UnlockState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Cell;
class EntityData;

// Reports island progress from a cell's state, for instance ObjectBuilded when a plot opens: at
// the level's start for the state the save holds, so that finished islands are replayed, and
// then at each change. A state is reported once per arrival: the cell announces it again at its
// start and whenever a rule re-applies it, and one building must not count twice.
class CellStateChangeProgressionTrigger : public engine::Component {
 public:
  class CellStateEventDependency {
   public:
    UnlockState PredicatState = UnlockState::Open;
    IslandProgression_Message::ProgressionType ProgressionType =
        IslandProgression_Message::ProgressionType::ObjectBuilded;

    void Fields(engine::FieldVisitor& v);
  };

  ~CellStateChangeProgressionTrigger() override;

  void Fields(engine::FieldVisitor& v) override;

  // What the goal line follows from a report kind to the object to build.
  Cell* WatchedCell() const;
  const std::vector<CellStateEventDependency>& Dependencies() const {
    return _cellChangeStateDependencyList;
  }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Report(UnlockState state);

  engine::Ref<Cell> _cell;
  std::vector<CellStateEventDependency> _cellChangeStateDependencyList;
  std::map<UnlockState, CellStateEventDependency> _cellChangeStateDependencys;
  engine::Ref<EntityData> _listened;
  engine::Event<UnlockState>::HandlerId _handler = 0;
  std::optional<UnlockState> _lastState;
};
