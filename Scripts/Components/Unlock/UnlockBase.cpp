#include "Scripts/Components/Unlock/UnlockBase.h"

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/RepeatedState.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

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
  if (rule == _predicatStates.end() || !own) return;
  // Objects that follow each other round would announce to each other without end; the load
  // refuses such tables, and one made at run time stops where it comes back.
  if (_applyingRule) {
    LogSystem::Log(
        "The rules of " + GetSceneObject().Name() + " lead back to it; the change stops there",
        LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  _applyingRule = true;
  own->ChangeState(rule->second);
  _applyingRule = false;
}

// A subclass shows its state again when its object comes back, as its look may have been
// reset meanwhile.
void UnlockBase::OnEnable() {
  if (_isInited) UpdateAnimatorState();
}

void UnlockBase::OnDestroy() {
  Unfollow();
}
