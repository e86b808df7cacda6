#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Material property names mapped to small integer ids, so per-frame code looks properties up
// by number. Ids are stable for the process and never 0.
class PropertyId {
 public:
  static int32_t FromName(std::string_view name);
  // Empty for an id no name was given.
  static const std::string& NameOf(int32_t id);
};

}  // namespace engine
