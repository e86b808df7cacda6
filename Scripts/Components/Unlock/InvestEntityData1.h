#pragma once

#include "Scripts/Components/Unlock/InvestRecord.h"

// The cost of an object that opens when paid, bound to its saved record when the object starts.
// It announces no stages.
class InvestEntityData1 : public InvestRecord {
 public:
  void Init() override;

 protected:
  void OnStart() override;
};
