#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

std::string_view AnimatorParameterTypeName(AnimatorParameterType type);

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
