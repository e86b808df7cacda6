/*
 * Gathers the unlockable objects once and walks that same list twice, so both passes visit the
 * same objects.
 */
#include "Scripts/Components/Unlock/CellInitializer.h"

#include <vector>

#include "Scripts/Components/Unlock/UnlockBase.h"

void CellInitializer::OnStart() {
  const std::vector<UnlockBase*> cells = GetComponentsInChildren<UnlockBase>(true);
  for (UnlockBase* cell : cells) cell->InitData();
  for (UnlockBase* cell : cells) cell->Subscribe();
}
