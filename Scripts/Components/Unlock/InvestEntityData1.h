#pragma once

#include "Scripts/Components/Unlock/InvestRecord.h"

// The cost of an object that opens when paid, kept in the progress record (UnlockEntityDataList,
// by the invested object's hash), so a restart continues from what is still owed; a saved
// remainder above the price is owed at most the price. It announces no stages.
class InvestEntityData1 : public InvestRecord {
 public:
  void Init() override;

 protected:
  void OnStart() override;
};
