/*
 * Walks the list backwards, stopping before the unsigned index could wrap.
 */
#include "Scripts/Components/Storage/RevertStorageRepresenter.h"

void RevertStorageRepresenter::UpdateView(const ItemList& list) {
  for (size_t i = list.size(); i-- > 0;) PlaceInCell(list[i], i);
}
