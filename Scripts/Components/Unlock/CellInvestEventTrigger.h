#pragma once

#include <map>
#include <vector>

#include "Scripts/Interfaces/GEMPVocabulary.h"
#include "Scripts/Manager/Data/UnlockState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Cell;
class EntityData;

// Turns states of the cell on its object into bus events chosen in the scene, sent without a
// record: for instance a bridge that opens announces that the way off the island is built.
class CellInvestEventTrigger : public engine::Component {
 public:
  class CellStateEventDependency {
   public:
    UnlockState PredicatState = UnlockState::Locked;
    GEMP::Events EventToSend = GEMP::Events::AnalyticsSend;

    void Fields(engine::FieldVisitor& v);
  };

  ~CellInvestEventTrigger() override;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Ref<Cell> _investCell;
  std::vector<CellStateEventDependency> _cellStateDependencyList;
  std::map<UnlockState, CellStateEventDependency> _cellStateDependencys;
  engine::Ref<EntityData> _listened;
  engine::Event<UnlockState>::HandlerId _handler = 0;
};
