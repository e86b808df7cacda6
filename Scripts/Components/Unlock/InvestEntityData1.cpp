/*
 * Binding waits for OnStart; thresholds are grouped though no stage is announced.
 */
#include "Scripts/Components/Unlock/InvestEntityData1.h"

void InvestEntityData1::OnStart() {
  Init();
}

void InvestEntityData1::Init() {
  BindSavedRecord();
  GroupAnimations();
}
