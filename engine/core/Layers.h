#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The named layers objects sit on. Ray casts and cameras select layers by these names, so data
// files name them too.
class Layers {
 public:
  static constexpr int kCount = 32;

  // The layer number of a name (case-sensitive), when one has it.
  static std::optional<int> NameToLayer(std::string_view name);
  // Empty for a layer without a name and for numbers outside 0..kCount-1.
  static std::string_view LayerToName(int layer);
  static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
};

}  // namespace engine
