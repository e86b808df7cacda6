#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Scripts/Components/Storage/StorageBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Places the models of a storage's items into cells, one item per cell in slot order, after
// every change of the storage. Every update re-parents every item, so when an older item leaves,
// each later one slides down one cell. A storage should never hold more items than there are
// cells; when it does, the extra ones share the last cell.
class StorageRepresenter : public engine::Component {
 public:
  using ItemList = std::vector<StorageBase::InventoryItem>;

  void Fields(engine::FieldVisitor& v) override;

  virtual void UpdateView(const ItemList& list);

  // One per item slot, in slot order.
  std::vector<engine::Ref<engine::SceneObject>> CellList;

 protected:
  // Re-parents the item's model under the cell, keeping its world position, and slides it to
  // the cell's origin.
  void PlaceInCell(const StorageBase::InventoryItem& item, size_t cell);

  int32_t _lastListItemCount = 0;

 private:
  void ReportShortOfCells(size_t items);

  bool _reportedShortOfCells = false;
};
