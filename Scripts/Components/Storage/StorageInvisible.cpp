/*
 * Passes cell index 0 for each item that has a view.
 */
#include "Scripts/Components/Storage/StorageInvisible.h"

void StorageInvisible::UpdateView(const ItemList& list) {
  for (const StorageBase::InventoryItem& item : list)
    if (item.Item && item.Item->View()) PlaceInCell(item, 0);
}
