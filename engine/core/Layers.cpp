/*
 * Translates between layer names and numbers by scanning one small table in either direction,
 * taking the first match.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {

struct NamedLayer {
  int number;
  std::string_view name;
};

// Numbers are part of saved content: add names, never renumber.
constexpr std::array kNamedLayers{
    NamedLayer{0, "Default"},
    NamedLayer{1, "TransparentFX"},
    NamedLayer{2, "Ignore Raycast"},
    NamedLayer{4, "Water"},
    NamedLayer{5, "UI"},
    NamedLayer{8, "RaycastArea"},
};

}  // namespace

std::optional<int> Layers::NameToLayer(std::string_view name) {
  for (const NamedLayer& layer : kNamedLayers)
    if (layer.name == name) return layer.number;
  return std::nullopt;
}

std::string_view Layers::LayerToName(int layer) {
  for (const NamedLayer& named : kNamedLayers)
    if (named.number == layer) return named.name;
  // Unnamed numbers inside the range, such as 3, and numbers outside it both end here, so an empty
  // name does not mean the number is invalid.
  return {};
}

}  // namespace engine
