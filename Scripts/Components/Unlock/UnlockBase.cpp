/*
 * Makes one object's state follow another's through a rule table. InitData turns the serialized
 * list into a map, Subscribe hangs a handler on the followed object's EntityData, and each state
 * announced there is looked up and passed to this object's own EntityData. InitData has to run
 * before announcements arrive, since an empty map matches nothing.
 */
#include "Scripts/Components/Unlock/UnlockBase.h"

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/RepeatedState.h"
#include "engine/assets/FieldVisitor.h"

void UnlockBase::CellStateDependency::Fields(engine::FieldVisitor& v) {
  v.Field("PredicatState", PredicatState);
  v.Field("NewCellState", NewCellState);
}

UnlockBase::~UnlockBase() = default;

void UnlockBase::Fields(engine::FieldVisitor& v) {
  v.Field("PredicatCell", PredicatCell);
  v.Field("PredicatStatesList", PredicatStatesList, [this] {
    return RepeatedState(PredicatStatesList,
                         [](const CellStateDependency& rule) { return rule.PredicatState; });
  });
  v.Field("CellData", CellData);
}

void UnlockBase::InitData() {
  _isInited = true;
  BuildRules();
}

void UnlockBase::BuildRules() {
  _predicatStates.clear();
  for (const CellStateDependency& rule : PredicatStatesList)
    _predicatStates.emplace(rule.PredicatState, rule.NewCellState);
}

void UnlockBase::Subscribe() {
  Follow([this](UnlockState state) { UpdateStateByPredicat(state); });
}

void UnlockBase::Follow(engine::Event<UnlockState>::Handler handler) {
  UnlockBase* followed = PredicatCell.Get();
  EntityData* data = followed ? followed->CellData.Get() : nullptr;
  if (!data) return;
  // Dropping the previous subscription first leaves at most one handler registered, however often
  // Follow is called.
  Unfollow();
  _followed = data;
  _followHandler = data->OnChangeState.Add(std::move(handler));
}

void UnlockBase::Unfollow() {
  if (EntityData* data = _followed.Get()) data->OnChangeState.Remove(_followHandler);
  _followed.Reset();
  _followHandler = 0;
}

void UnlockBase::UpdateStateByPredicat(UnlockState state) {
  const auto rule = _predicatStates.find(state);
  EntityData* own = CellData.Get();
  // A state without a rule leaves this object's state as it is.
  if (rule == _predicatStates.end() || !own) return;
  own->ChangeState(rule->second);
}

// A subclass shows its state again when its object comes back, as its look may have been
// reset meanwhile.
void UnlockBase::OnEnable() {
  if (_isInited) UpdateAnimatorState();
}

void UnlockBase::OnDestroy() {
  Unfollow();
}
