#pragma once

#include <map>
#include <vector>

#include "Scripts/Manager/Data/UnlockState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class EntityData;

// An object whose state follows another's by a rule table: when the followed object (the
// PredicatCell) announces state X, this one goes to the state the table gives for X. Rules
// cascade along chains within one announcement. CellInitializer starts every such object of a
// level: all InitData first, then all Subscribe, so no rule hears the initial announcements.
class UnlockBase : public engine::Component {
 public:
  using UnlockState = ::UnlockState;

  class CellStateDependency {
   public:
    UnlockState PredicatState = UnlockState::Locked;
    UnlockState NewCellState = UnlockState::Locked;

    void Fields(engine::FieldVisitor& v);
  };

  // May be empty: then no rule ever applies.
  engine::Ref<UnlockBase> PredicatCell;
  // One rule per followed state; a state listed twice fails the template's load.
  std::vector<CellStateDependency> PredicatStatesList;
  engine::Ref<EntityData> CellData;

  ~UnlockBase() override;

  void Fields(engine::FieldVisitor& v) override;

  virtual void InitData();
  virtual void Subscribe();

  bool IsInited() const { return _isInited; }

 protected:
  virtual void UpdateAnimatorState() {}

  void OnEnable() override;
  void OnDestroy() override;

  // The rule table as a map, from PredicatStatesList.
  void BuildRules();
  // Adds handler to the followed object's announcements, remembering it for Unfollow.
  void Follow(engine::Event<UnlockState>::Handler handler);
  void Unfollow();

  bool _isInited = false;
  std::map<UnlockState, UnlockState> _predicatStates;

 private:
  void UpdateStateByPredicat(UnlockState state);

  bool _applyingRule = false;
  engine::Ref<EntityData> _followed;
  engine::Event<UnlockState>::HandlerId _followHandler = 0;
};
