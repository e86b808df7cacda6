#pragma once

#include <cstdint>

#include "Scripts/Interfaces/ResourceType.h"

namespace engine {
class FieldVisitor;
}

// An amount of one resource kind: a cost, a reward or a stored amount. Holders share one record
// (std::shared_ptr), so code that must not change a shared cost makes a new one.
class PlayerResourceType {
 public:
  ResourceType Type = ResourceType::NONE;
  // The ledger does not check the sign.
  int32_t Count = 0;

  PlayerResourceType() = default;
  PlayerResourceType(ResourceType type, int32_t count) : Type(type), Count(count) {}

  void Fields(engine::FieldVisitor& v);
};
