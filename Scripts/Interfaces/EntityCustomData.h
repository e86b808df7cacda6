#pragma once

#include <cstdint>

#include "Scripts/Interfaces/Payload.h"

namespace engine {
class FieldVisitor;
}

// The second part of an entity address. -1 in a message addresses every entity of the kind.
class EntityCustomData : public Payload {
 public:
  EntityCustomData() = default;
  explicit EntityCustomData(int32_t customId) : CustomId(customId) {}

  void Fields(engine::FieldVisitor& v);

  int32_t CustomId = -1;
};
