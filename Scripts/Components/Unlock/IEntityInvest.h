#pragma once

#include <cstdint>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/Data/SaveRecords.h"

// An investment record as payers see it: the resources still to be paid, one entry per kind,
// and the operations that pay them off. Operations act on the first entry of a kind.
class IEntityInvest {
 public:
  virtual ~IEntityInvest() = default;

  virtual bool LeftInvestCountIsEmpty() const = 0;
  virtual int32_t RemainingInvestCount() const = 0;
  virtual bool HasResource(ResourceType type) const = 0;
  // Requires an entry of the kind (HasResource); an entry paid off (0 or below) leaves the list.
  virtual void SubtractResource(ResourceType type, int32_t count) = 0;
  // Requires index < RemainingInvestCount().
  virtual PlayerResourceType GetRemainingItem(int32_t index) const = 0;
  virtual void SetCurrentDataInvestList(ResourceAmountList list) = 0;
  virtual void Init() = 0;
};
