/*
 * Moves each item of a changed list to the cell with the same index and starts its slide there; an
 * index past the last cell falls back to that last cell, after a warning that is logged once.
 */
#include "Scripts/Components/Storage/StorageRepresenter.h"

#include <algorithm>
#include <string>

#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void StorageRepresenter::Fields(engine::FieldVisitor& v) {
  v.Field("CellList", CellList);
}

void StorageRepresenter::UpdateView(const ItemList& list) {
  _lastListItemCount = static_cast<int32_t>(list.size());
  for (size_t i = 0; i < list.size(); ++i) PlaceInCell(list[i], i);
}

void StorageRepresenter::PlaceInCell(const StorageBase::InventoryItem& item, size_t cell) {
  // The cell is an index, so the warning gets one more: with 3 cells the first overflow is index 3
  // and reports 4 items, even if the list is longer.
  if (cell >= CellList.size()) ReportShortOfCells(cell + 1);
  // The empty check has to come before the next line, where size() - 1 would wrap round to a huge
  // index.
  if (CellList.empty() || !item.Item) return;
  engine::SceneObject* target = CellList[std::min(cell, CellList.size() - 1)].Get();
  if (!target) return;
  item.Item->SetViewParent(target->GetTransform());
  item.Item->StartFly();
}

// Once per representer: a storage that outgrew its cells would otherwise say so on every change.
void StorageRepresenter::ReportShortOfCells(size_t items) {
  if (_reportedShortOfCells) return;
  _reportedShortOfCells = true;
  LogSystem::Log("Warning: the representer on " + GetSceneObject().Name() + " has " +
                     std::to_string(CellList.size()) + " cells for " + std::to_string(items) +
                     " items: the extra items share the last cell",
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}
