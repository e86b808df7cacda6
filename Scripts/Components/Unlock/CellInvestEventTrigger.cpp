/*
 * Looks up each announced state in a map built at start and emits the event found there; a state
 * without a rule is ignored. The handler is attached in OnStart and removed in OnDestroy from the
 * same EntityData, which _listened holds in between.
 */
#include "Scripts/Components/Unlock/CellInvestEventTrigger.h"

#include "Scripts/Components/Unlock/Cell.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/RepeatedState.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void CellInvestEventTrigger::CellStateEventDependency::Fields(engine::FieldVisitor& v) {
  v.Field("PredicatState", PredicatState);
  v.Field("EventToSend", EventToSend);
}

CellInvestEventTrigger::~CellInvestEventTrigger() = default;

void CellInvestEventTrigger::Fields(engine::FieldVisitor& v) {
  v.Field("_cellStateDependencyList", _cellStateDependencyList, [this] {
    return RepeatedState(_cellStateDependencyList,
                         [](const CellStateEventDependency& rule) { return rule.PredicatState; });
  });
}

void CellInvestEventTrigger::OnStart() {
  _investCell = GetComponent<Cell>();
  EntityData* data = _investCell ? _investCell->CellData.Get() : nullptr;
  if (!data) {
    LogSystem::LogMissingSetting("CellInvestEventTrigger", GetSceneObject().Name(),
                                 "a Cell with its CellData on the same object");
    return;
  }
  _cellStateDependencys.clear();
  // The map holds one event per state: with two rules for Open, the one earlier in the list is
  // kept.
  for (const CellStateEventDependency& rule : _cellStateDependencyList)
    _cellStateDependencys.emplace(rule.PredicatState, rule);
  _listened = data;
  // Only announcements made from here on are heard; the state the cell is already in sends nothing
  // by itself.
  _handler = data->OnChangeState.Add([this](UnlockState state) {
    const auto rule = _cellStateDependencys.find(state);
    if (rule != _cellStateDependencys.end()) GEMP::Emit(rule->second.EventToSend);
  });
}

void CellInvestEventTrigger::OnDestroy() {
  // After an early return from OnStart _listened is still empty, so the default handler id is not
  // passed to Remove.
  if (EntityData* data = _listened.Get()) data->OnChangeState.Remove(_handler);
}
