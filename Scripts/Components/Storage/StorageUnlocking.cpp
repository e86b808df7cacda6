/*
 * Copies each list it is shown and puts every item in cell 0, leaving _lastListItemCount
 * untouched.
 */
#include "Scripts/Components/Storage/StorageUnlocking.h"

void StorageUnlocking::UpdateView(const ItemList& list) {
  _lastList = list;
  for (const StorageBase::InventoryItem& item : list) PlaceInCell(item, 0);
}
