#pragma once

#include <cstdint>

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/assets/FieldVisitor.h"

// A progress stage of an investment: while the remaining count of Type is below Count, the
// stage AnimationState is reached.
class InvestAnimation {
 public:
  ResourceType Type = ResourceType::NONE;
  int32_t Count = 0;
  int32_t AnimationState = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Count", Count);
    v.Field("AnimationState", AnimationState);
  }
};
