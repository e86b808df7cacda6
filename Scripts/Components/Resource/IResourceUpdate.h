#pragma once

#include <cstdint>

#include "Scripts/Interfaces/ResourceType.h"

// Whatever keeps what is still owed for a payment: told each amount as it is charged.
class IResourceUpdate {
 public:
  virtual ~IResourceUpdate() = default;
  virtual void UpdateResource(ResourceType kind, int32_t change) = 0;
};
