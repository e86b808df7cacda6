/*
 * Gives the text name of a parameter type, or "?" for a value that matches none of the
 * enumerators.
 */
#include "engine/animation/AnimatorParameter.h"

namespace engine {

std::string_view AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

}  // namespace engine
