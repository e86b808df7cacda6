/*
 * Turns the state of one watched cell into island progress messages. OnCreate indexes the scene's
 * list by state and subscribes to the cell's data, OnStart reports the state already held, and
 * both routes meet in Report, which drops repeats.
 */
#include "Scripts/Components/Island/CellStateChangeProgressionTrigger.h"

#include "Scripts/Components/Unlock/Cell.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/RepeatedState.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void CellStateChangeProgressionTrigger::CellStateEventDependency::Fields(engine::FieldVisitor& v) {
  v.Field("PredicatState", PredicatState);
  v.Field("ProgressionType", ProgressionType);
}

CellStateChangeProgressionTrigger::~CellStateChangeProgressionTrigger() = default;

void CellStateChangeProgressionTrigger::Fields(engine::FieldVisitor& v) {
  v.Field("_cell", _cell);
  v.Field("_cellChangeStateDependencyList", _cellChangeStateDependencyList, [this] {
    return RepeatedState(_cellChangeStateDependencyList,
                         [](const CellStateEventDependency& entry) { return entry.PredicatState; });
  });
}

Cell* CellStateChangeProgressionTrigger::WatchedCell() const {
  return _cell.Get();
}

void CellStateChangeProgressionTrigger::OnCreate() {
  EntityData* data = _cell ? _cell->CellData.Get() : nullptr;
  if (!data) {
    LogSystem::LogMissingSetting("CellStateChangeProgressionTrigger", GetSceneObject().Name(),
                                 "_cell with its CellData");
    return;
  }
  // The map holds one entry per state: emplace keeps the first and ignores a later one for the
  // same state.
  for (const CellStateEventDependency& entry : _cellChangeStateDependencyList)
    _cellChangeStateDependencys.emplace(entry.PredicatState, entry);
  // Kept so that OnDestroy removes the handler from the very data it was added to; while it is
  // empty, OnStart and OnDestroy do nothing.
  _listened = data;
  _handler = data->OnChangeState.Add([this](UnlockState state) { Report(state); });
}

void CellStateChangeProgressionTrigger::OnStart() {
  if (EntityData* data = _listened.Get()) Report(data->CurrentData->State);
}

void CellStateChangeProgressionTrigger::OnDestroy() {
  if (EntityData* data = _listened.Get()) data->OnChangeState.Remove(_handler);
}

void CellStateChangeProgressionTrigger::Report(UnlockState state) {
  if (_lastState == state) return;
  // Recorded before the lookup, so unlisted states count as arrivals too: Open, an unlisted state,
  // then Open again emits Open's message twice.
  _lastState = state;
  const auto entry = _cellChangeStateDependencys.find(state);
  if (entry != _cellChangeStateDependencys.end())
    GEMP::Emit(IslandProgression_Message(entry->second.ProgressionType));
}
