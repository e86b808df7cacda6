#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/EnumEntries.h"

namespace engine {

#define ANIMATOR_PARAMETER_TYPE_VALUES(X) X(Int) X(Float) X(Bool) X(Trigger)
ENGINE_NAMED_ENUM(inline, AnimatorParameterType, int, ANIMATOR_PARAMETER_TYPE_VALUES)
#undef ANIMATOR_PARAMETER_TYPE_VALUES

inline std::string_view AnimatorParameterTypeName(AnimatorParameterType type) {
  return FindEnumName(EnumEntries(type), static_cast<int64_t>(type));
}

// The value of one parameter; only the member of its type is used (`flag` for bools and
// triggers).
struct AnimatorValue {
  int32_t integer = 0;
  float number = 0.0f;
  bool flag = false;
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  AnimatorValue defaultValue;
};

}  // namespace engine
