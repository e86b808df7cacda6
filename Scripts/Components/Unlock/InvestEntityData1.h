#pragma once

#include "Scripts/Components/Unlock/InvestRecord.h"

// The cost of an object that opens when paid, kept in the progress record (UnlockEntityDataList,
// by the invested object's hash), so a restart continues from what is still owed. It announces
// no stages.
class InvestEntityData1 : public InvestRecord {
 public:
  void Init() override;

 protected:
  void OnStart() override;

 private:
  // A saved remainder above the price (a price lowered since, or an edited file) is owed at
  // most the price; a kind the price no longer lists is owed nothing. One line says what changed.
  void ClampToPrice();
};
